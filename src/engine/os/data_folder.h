#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where an application keeps its saved data: $XDG_DATA_HOME/<application> when that variable holds
// an absolute path, else $HOME/.local/share/<application> when HOME does, else
// <current folder>/<application>-data. The folder may not exist yet.
std::filesystem::path UserDataFolder(std::string_view applicationName);

// True for a bare file name that stays inside its folder: not empty, no '/' or '\', no "..",
// no control characters.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
