#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Loads data/daily_login.json and registers the strip asset; the problems found, none when registered.
std::vector<std::string> RegisterDailyLoginDays(const std::filesystem::path& dataDir);

}  // namespace content
