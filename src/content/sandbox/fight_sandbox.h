#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Name of the scene for trying a fight by hand.
inline constexpr const char* kFightSandboxScene = "FightSandbox";

// Registers the fight sandbox scene: the saved hero (or the first default one) on a floor between
// camera limits, the follow camera with shake and slow motion, the input hub, the on-screen buttons
// and a training target. Needs the game's content registered first (content::RegisterAll).
void RegisterFightSandbox();

}  // namespace content
