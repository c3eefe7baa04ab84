#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's data folder, ending in '/': "$XDG_DATA_HOME/brawler/" when that variable holds an
// absolute path, else "$HOME/.local/share/brawler/", else "brawler/" in the working folder.
// Either argument may be null (the variable is unset).
std::string DefaultDataFolder(const char* xdgDataHome, const char* home);
// DefaultDataFolder for this process's environment.
std::string DefaultDataFolderFromEnvironment();

// True for a bare file name that stays inside its folder: not empty, no '/' or '\', no "..",
// no control characters.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
