#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Loads the reward tables under data/rewards (the chests' loot tables, the store's packs, the
// chapter medals' gifts) and registers each as its asset; the problems found, none when all were.
std::vector<std::string> RegisterRewardTables(const std::filesystem::path& dataDir);

}  // namespace content
