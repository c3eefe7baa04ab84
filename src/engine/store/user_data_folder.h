#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the game keeps its saved data: $XDG_DATA_HOME/<game>, else $HOME/.local/share/<game>,
// else <current folder>/<game>-data. The folder may not exist yet.
std::filesystem::path UserDataFolder(std::string_view gameName);

}  // namespace engine
