#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Name of the settings asset.
inline constexpr const char* kGameSettingsAsset = "GameSettings";

// Reads settings.json in the data folder and registers it as the "GameSettings" asset; the
// problems found, empty when registered.
std::vector<std::string> RegisterGameSettings(const std::filesystem::path& dataDir);

}  // namespace content
