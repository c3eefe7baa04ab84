#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_wave_system.h"
#include "content/content.h"
#include "content/level_start.h"
#include "core/flow/game_manager.h"
#include "core/flow/object_pool.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

namespace pickups_test {

// The first level of chapter 1 as the game builds it, played past its start offer, its first wave
// out and held back, the hero standing at the start.
class PickupsLevelTest : public testing::Test {
 protected:
  PickupsLevelTest() {
    engine::BulletPhysicsWorld::Install(t.world());
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    EXPECT_TRUE(engine::SceneManager::LoadScene("Level_1_1"));
    content_testing::PlayPastTheStartOffer(t);
    GameManager::instance->gameStarted = false;
    t.StepSeconds(1.2);
    hero = engine::GameObject::FindWithTag("Player");
  }

  GameManager& level() { return *GameManager::instance; }
  ObjectPool& pool() { return *ObjectPool::instance; }
  std::vector<engine::Handle<engine::GameObject>>& FirstWave() {
    return EnemyWaveSystem::ins->EnemyWaves[0].EnemyList;
  }
  // A blow that kills an enemy standing on the floor.
  static void Kill(engine::GameObject& enemy, engine::GameObject* by) {
    DamageObject blow(100000, by);
    blow.DefenceOverride = true;
    enemy.GetComponent<EnemyAI>()->Hit(blow);
  }
  // Active objects whose name starts with the template's.
  int Seen(const std::string& name) {
    int count = 0;
    for (engine::GameObject* o : t.world().Objects())
      if (o->activeInHierarchy() && o->name == name + "(Clone)") ++count;
    return count;
  }

  testing_support::TestWorld t;
  engine::GameObject* hero = nullptr;
};

}  // namespace pickups_test
