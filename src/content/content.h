#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Name of the first scene, which holds the persistent services.
inline constexpr const char* kBootScene = "Boot";

// Registers every physics layer name, scene builder, object template, data asset, drawn picture and
// figure move of the game with the current world, reading the data files under dataDir; the problems
// found in them, empty when all were read.
std::vector<std::string> RegisterAll(const std::filesystem::path& dataDir);

// The game's data folder: $BRAWLER_DATA when set, else the one next to the sources it was built from.
std::filesystem::path DataFolder();

}  // namespace content
