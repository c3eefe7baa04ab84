#pragma once

namespace content {

// Registers the scene "MainMenu" (menu buttons and the first-run hero pick) and the scene
// "Settings" opened over it.
void RegisterMainMenuScenes();

}  // namespace content
