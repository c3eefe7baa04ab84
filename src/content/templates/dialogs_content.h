#pragma once

namespace content {

// Registers the "Dialogs" template: the story dialog's panel with its speakers' frames, names,
// line, action panel and tap area, and the portrait stage its cameras draw the speakers from.
void RegisterDialogsTemplate();

}  // namespace content
