#pragma once

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/data/level_loader.h"
#include "content/level_start.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

namespace content_testing {

// A small level holding one of everything a level file can hold: two waves along -x, a wall, a prop,
// a pick-up, a "Death" zone with a revive point, an "EnemySpace" zone, a dialog, a boss arena,
// a kill box, a swing trap, a barrier, a breakable barrel, a loose crate, a dummy and a health pick-up.
inline constexpr const char* kLevelText = R"({
  "chapter": 2, "level": 3,
  "unlockOnWin": {"chapter": 2, "level": 4},
  "maxCoinRewards": 7,
  "bounds": {"center": [-10, 2, 0], "size": [30, 8, 10]},
  "floor": {"center": [-10, -0.5, 0], "size": [28, 1, 8]},
  "camera": {"minLeft": 0, "maxRight": -20},
  "spawnPoint": [2, 0, 0],
  "walls": [{"name": "BackWall", "center": [-10, 2, -4.5], "size": [28, 4, 1]},
            {"name": "FrontEdge", "center": [-10, 2, 4.5], "size": [28, 4, 1], "visible": false}],
  "props": [{"name": "Barrel", "center": [-6, 0.6, 2.5], "size": [0.8, 1.2, 0.8], "shape": "Cylinder"}],
  "waves": [
    {"name": "First", "area": {"center": [-4, 2, 0], "size": [8, 4, 8]},
     "spawners": [{"enemy": "Character_PunkGuy", "preset": "NOVICE", "count": 2,
                   "positions": [[-5, 0, 1], [-6, 0, -1]], "weapon": "Knife"}]},
    {"area": {"center": [-14, 2, 0], "size": [10, 4, 8]},
     "spawners": [{"enemy": "Character_AxeMan", "rank": 1, "positions": [[-15, 0, 0]], "tactic": "STANDSTILL",
                   "bossTraits": {"shrugsOffBlows": true, "keepsTacticWhenHit": true}},
                  {"enemy": "Random", "positions": [[-16, 0, 2]], "walkSpeed": "slow"}]}
  ],
  "pickups": [{"template": "PickupKnife01", "position": [-2, 0.5, 1]}],
  "deathZones": [{"center": [-20, -1.5, 0], "size": [4, 1, 8], "revivePoint": [-16, 0, 0]}],
  "enemySpaceZones": [{"center": [-18, 2, 0], "size": [4, 4, 8]}],
  "dialogTriggers": [{"center": [-1, 1, 0], "size": [1, 2, 8], "levelStart": true,
                      "lines": [{"type": "PLAYER", "speaker": "hero", "dialog": "intro1"}]}],
  "bossArena": {"trigger": {"center": [-19, 2, 0], "size": [1, 4, 8]},
                "walls": [{"center": [-12, 2, 0], "size": [1, 4, 8]}], "cameraLock": [-16, 2, 10]},
  "killBoxes": [{"center": [-24, -1.5, 0], "size": [1, 1, 8], "restartOnPlayerKill": true}],
  "swingTraps": [{"pivot": [-21, 4.5, -3], "length": 3, "offsetTime": 0.5, "damage": 5, "aiDamage": 15}],
  "barriers": [{"center": [-24, 2, 0], "size": [0.4, 4, 8]}],
  "breakables": [{"kind": "Barrel", "position": [-12, 0, 3], "destroyOnHit": false}],
  "crates": [[-20, 0, 3]],
  "trainingDummies": [[-22, 0, -3]],
  "healthPickups": [{"position": [-9, 0, 3], "restoreHP": 30}]
})";

// Builds a shipped level (scene "Level_C_L") the way the game does: real physics, every piece of the
// game's content registered, the level's scene loaded and played past its start offer. Returns its
// hero, or nullptr with a test failure.
inline engine::GameObject* LoadShippedLevel(testing_support::TestWorld& t, const char* scene) {
  engine::BulletPhysicsWorld::Install(t.world());
  EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  EXPECT_TRUE(engine::SceneManager::LoadScene(scene)) << scene;
  PlayPastTheStartOffer(t);
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  EXPECT_NE(hero, nullptr) << scene;
  return hero;
}

// The pick-up templates the fixture may refer to.
inline content::LevelRefs FixtureRefs() { return {{"PickupKnife01", "PickupPan"}}; }

}  // namespace content_testing
