#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Name of the scene for trying a fight by hand.
inline constexpr const char* kFightSandboxScene = "FightSandbox";

// Registers the catalogue, the hero and projectile templates and the fight sandbox scene: the saved
// hero (or the first default one) on a floor between camera limits, the follow camera with shake
// and slow motion, the input hub, the on-screen buttons and a training target. The problems found
// loading the data, empty when all went well.
std::vector<std::string> RegisterFightSandbox(const std::filesystem::path& dataDir);

}  // namespace content
