#pragma once

namespace content {

// Registers "Language", the language screen, added on top of the menu that opens it.
void RegisterLanguageScene();

}  // namespace content
