#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/data/level_def.h"
#include "content/data/level_loader.h"

namespace engine {
class GameObject;
}

namespace content {

// An object named name with a trigger box filling the box.
engine::GameObject* CreateTriggerVolume(const char* name, const LevelBox& box);

// Builds a level into the active scene: its GameManager, floor, walls and props as static colliders
// with their looks, the navigation mesh, a main camera framing the spawn point, the "PlayerSpawnPoint",
// the "Death" and "EnemySpace" zones and the pick-ups, all dressed in the look of the level's chapter;
// the level is registered as the kLevelAsset asset.
void BuildLevel(const LevelDef& level);

// Registers the scene "Level_{c}_{l}" for every level file of levelsDir that loads; a file with
// problems is logged and gets no scene. Returns the scene names registered, in file name order.
std::vector<std::string> RegisterLevelScenes(const std::filesystem::path& levelsDir, const LevelRefs& refs);

}  // namespace content
