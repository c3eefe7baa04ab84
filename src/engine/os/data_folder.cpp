#include "engine/os/data_folder.h"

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

std::filesystem::path UserDataFolder(std::string_view applicationName) {
  const std::filesystem::path application{std::string(applicationName)};
  if (const char* dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME")) return dataHome / application;
  if (const char* home = AbsolutePathFromEnvironment("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / application;
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return (error ? std::filesystem::path(".") : current) / (std::string(applicationName) + "-data");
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
