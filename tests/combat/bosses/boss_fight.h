#pragma once

#include <cstdint>
#include <string>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "content/scenes/shipped_level_fixture.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/store/settings.h"

namespace boss_test {

// Saves a hero's upgrade levels, as the garage does, for the boss's hit points to follow.
inline void SaveHeroLevels(const std::string& hero, int punch, int kick, int health) {
  engine::Settings().SetInt(hero + "punchLevel", punch);
  engine::Settings().SetInt(hero + "kickLevel", kick);
  engine::Settings().SetInt(hero + "healthLevel", health);
}

// A hero with its saved upgrade levels, and the hit points a boss must come out with against it.
struct HeroLevelsCase {
  const char* hero;
  int punch, kick, health;
  int hp;
};

// Counts the destroy events of one unit while it is alive: a boss must die once.
class DeathCount {
 public:
  explicit DeathCount(const engine::GameObject& unit)
      : unit_(&unit), watch_(EnemyActions::OnUnitDestroy.Subscribe([this](engine::GameObject* u) {
          if (u == unit_) ++deaths_;
        })) {}
  ~DeathCount() { EnemyActions::OnUnitDestroy.Unsubscribe(watch_); }
  DeathCount(const DeathCount&) = delete;
  DeathCount& operator=(const DeathCount&) = delete;
  int deaths() const { return deaths_; }

 private:
  const engine::GameObject* unit_;  // compared only: the unit goes once dead
  int deaths_ = 0;
  uint64_t watch_;
};

// A shipped boss level entered as the game enters it, played up to the boss: the enemies of the
// waves before it are struck down (their hit points taken) and the hero walks through each gate
// they leave open, until the boss is out.
class BossFight : public content_testing::ShippedLevelTest {
 protected:
  // The boss once it is out, or nullptr when it never comes within a minute.
  EnemyAI* EnterBossFight(const std::string& level) {
    Enter(level);
    for (int second = 0; second < 60; ++second) {
      if (EnemyAI* boss = ActiveBoss()) return boss;
      StrikeDownActiveEnemies();
      t.StepSeconds(1);
      WalkThroughOpenGate();
    }
    return nullptr;
  }
  // The boss of the level once it is out, entered with the case's hero chosen and its levels saved.
  EnemyAI* EnterBossFightAs(const std::string& level, const HeroLevelsCase& c) {
    GameConstants::selectedHero.Set(c.hero);
    SaveHeroLevels(c.hero, c.punch, c.kick, c.health);
    return EnterBossFight(level);
  }
  EnemyAI* ActiveBoss() const {
    for (const auto& handle : *EnemyManager::enemyList)
      if (engine::GameObject* o = handle.Get(); o && o->activeInHierarchy())
        if (auto* ai = o->GetComponent<EnemyAI>(); ai && ai->isBossAI) return ai;
    return nullptr;
  }
  void StrikeDownActiveEnemies() const {
    for (const auto& handle : *EnemyManager::enemyList)
      if (engine::GameObject* o = handle.Get(); o && o->activeInHierarchy())
        if (auto* hp = o->GetComponent<HealthSystem>(); hp && hp->CurrentHp > 0) hp->SubstractHealth(hp->CurrentHp);
  }
  // The gate of the wave just cleared lets the hero on into the next one.
  void WalkThroughOpenGate() const {
    const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
    PlayerCombat* hero = Hero();
    if (!waves || !hero || waves->waveInPlay() || waves->currentWave == 0) return;
    const auto& cleared = waves->EnemyWaves[static_cast<size_t>(waves->currentWave - 1)];
    if (const engine::GameObject* gate = cleared.AreaCollider.Get()) {
      const engine::Vector3 at = gate->transform().position();
      hero->transform().SetPosition({at.x, 0, 0});
    }
  }
};

}  // namespace boss_test
