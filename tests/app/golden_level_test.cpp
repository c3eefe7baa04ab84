#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_state.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "playtest/playtest_runner.h"
#include "support/golden_hash.h"

namespace {

using testing_support::GoldenHash;

// The end state of the scripted player's play of chapter 1, level 1 with seed 1, as the game plays
// it today. Fight behaviour changes it; see the failure message for how to store the new value.
constexpr uint64_t kGoldenLevelHash = 0x465d24620cf40033ull;

// Mixes where the hero stands and how he fares, the wave in play and every enemy in it.
void MixFight(GoldenHash& h, engine::World& world) {
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
    const engine::Vector3 p = hero->transform().position();
    h.MixFloat(p.x);
    h.MixFloat(p.z);
    h.Mix(hero->GetComponent<HealthSystem>()->CurrentHp);
    h.Mix(static_cast<int>(hero->GetComponent<UnitState>()->currentState));
  }
  if (EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get()) h.Mix(waves->currentWave);
  for (EnemyAI* enemy : world.FindObjectsOfType<EnemyAI>()) {
    if (!enemy->gameObject().activeInHierarchy()) continue;
    h.MixFloat(enemy->transform().position().x);
    h.MixFloat(enemy->transform().position().z);
    h.Mix(enemy->GetComponent<HealthSystem>()->CurrentHp);
    h.Mix(static_cast<int>(enemy->enemyState));
  }
}

// The whole level played by the seeded scripted player from a fresh save, start-up and level load
// included, once a second of play mixed into the hash.
uint64_t PlayLevel(app::LoopStats& stats) {
  playtest::PlaytestOptions options;
  options.level = playtest::LevelChoice{1, 1};
  options.player = true;
  options.screenshots = false;
  options.game.frames = 30 * 300;
  options.game.seed = 1;
  playtest::PlaytestRunner runner(options);
  GoldenHash h;
  runner.beforeFrame = [&h](engine::World& world, int64_t frame) {
    if (frame % 30 == 0) MixFight(h, world);
  };
  std::string error;
  EXPECT_TRUE(runner.Run(stats, &error)) << error;
  h.Mix(static_cast<uint64_t>(stats.frames));
  if (const auto& outcome = runner.levelOutcome()) {
    h.Mix(outcome->completed);
    h.Mix(outcome->heroDown);
    h.Mix(outcome->stars);
  }
  return h.value();
}

TEST(GoldenLevel, TheScriptedPlayersLevelEndsInTheStoredState) {
  app::LoopStats stats;
  const uint64_t played = PlayLevel(stats);
  EXPECT_LT(stats.frames, 30 * 300) << "the run ends with the level settled";
  EXPECT_EQ(played, kGoldenLevelHash) << testing_support::GoldenMismatch(
      "The scripted player's level 1_1", played, "kGoldenLevelHash", "tests/app/golden_level_test.cpp");
}

}  // namespace
