#include "engine/os/data_folder.h"

#include <cstdlib>

namespace engine {

namespace {
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}
}  // namespace

std::string DefaultDataFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return WithoutTrailingSlashes(xdgDataHome) + "/brawler/";
  if (home && home[0] != '\0') return WithoutTrailingSlashes(home) + "/.local/share/brawler/";
  return "brawler/";
}

std::string DefaultDataFolderFromEnvironment() {
  return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  }
  return name != ".";
}

}  // namespace engine
