#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/hero/player_combat.h"
#include "content/content.h"
#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/scene_manager.h"
#include "content/level_start.h"
#include "support/test_world.h"

namespace content_testing {

// The whole game booted as the app boots it (its persistent services, real physics, recorded sound,
// scripted input), ready to enter any shipped level.
class ShippedLevelTest : public testing::Test {
 protected:
  ShippedLevelTest()
      : audio(static_cast<engine::RecordingAudio&>(
            t.world().SetService<engine::AudioDevice>(std::make_unique<engine::RecordingAudio>()))) {
    engine::BulletPhysicsWorld::Install(t.world());
    auto source = std::make_unique<engine::ScriptedInput>();
    input = source.get();
    engine::InputSystem::Install(t.world(), std::move(source));
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    GameConstants::selectedHero.Set("Mark");  // a returning player: the start-up opens no menu
    engine::SceneManager::LoadScene(content::kBootScene);
    SceneLoader::instance->loadOnStart = false;
    t.Step();
  }
  // Loads the level scene, plays past its start offer and on until its first wave is out.
  void Enter(const std::string& level) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    PlayPastTheStartOffer(t);
    t.StepSeconds(1.5);
  }
  // The first enemy of the wave in play.
  EnemyAI* FirstEnemy() const {
    for (const auto& handle : *EnemyManager::enemyList)
      if (engine::GameObject* o = handle.Get(); o && o->activeInHierarchy()) return o->GetComponent<EnemyAI>();
    return nullptr;
  }
  // The first enemy, its decisions and blocks off, placed `ahead` in front of the hero at its depth.
  EnemyAI* StillEnemyAhead(const PlayerCombat& hero, float ahead) const {
    EnemyAI* enemy = FirstEnemy();
    if (!enemy) return nullptr;
    enemy->enableAI = false;
    enemy->defendChance = 0;
    const engine::Vector3 at = hero.transform().position();
    enemy->transform().SetPosition({at.x + static_cast<float>(hero.currentDirection) * ahead, at.y, at.z});
    return enemy;
  }
  PlayerCombat* Hero() const {
    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    return hero ? hero->GetComponent<PlayerCombat>() : nullptr;
  }

  testing_support::TestWorld t;
  engine::RecordingAudio& audio;
  engine::ScriptedInput* input = nullptr;
};

}  // namespace content_testing
