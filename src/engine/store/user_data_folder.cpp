#include "engine/store/user_data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The variable's value when it is set to an absolute path; relative ones are ignored, as XDG asks.
const char* AbsolutePathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view gameName) {
  const std::filesystem::path game{std::string(gameName)};
  if (const char* dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME")) return dataHome / game;
  if (const char* home = AbsolutePathFromEnvironment("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / game;
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return (error ? std::filesystem::path(".") : current) / (std::string(gameName) + "-data");
}

}  // namespace engine
