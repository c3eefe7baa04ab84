#pragma once

namespace content {

// Registers the level's interface template "UI": the hub with the HUD, the health bars, the
// pause and skip screens, the end-of-round screens and the level-start panel.
void RegisterLevelUi();

}  // namespace content
