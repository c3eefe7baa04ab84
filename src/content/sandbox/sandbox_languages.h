#pragma once

namespace app {

// Adds the sandbox's interface panel: the game's sixteen languages, each named in its own script.
void AddLanguagePanel();

}  // namespace app
