#include <gtest/gtest.h>

#include <cmath>

#include "combat/bosses/boss1_6.h"
#include "combat/bosses/call_player_near.h"
#include "combat/hero/player_movement.h"
#include "engine/physics/rigidbody.h"
#include "combat/bosses/boss_fight.h"
#include "combat/weapons/area_damage.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/store/settings.h"

namespace boss_test {
namespace {

constexpr const char* kAxeBossLevel = "Level_1_6";

class AxeBossTest : public BossFight {
 protected:
  // The boss out, its own decisions off so that only the test opens its charge window.
  Boss1_6* StillBoss() {
    EnemyAI* boss = EnterBossFight(kAxeBossLevel);
    if (!boss) return nullptr;
    boss->enableAI = false;
    t.Step();
    return boss->GetComponent<Boss1_6>();
  }
};

TEST_F(AxeBossTest, ItsHitPointsAndBlowsScaleToTheSavedLevelsOfTheHero) {
  struct Case {
    int punch, kick, health;
    int hp, damage;
  };
  const Case cases[] = {{0, 0, 0, 2000, 26}, {1, 0, 0, 2450, 22}, {1, 1, 0, 2812, 30}, {2, 2, 1, 2250, 30}};
  for (const Case& c : cases) {
    SaveHeroLevels("Mark", c.punch, c.kick, c.health);
    EnemyAI* boss = EnterBossFight(kAxeBossLevel);
    ASSERT_NE(boss, nullptr);
    const HealthSystem* hp = boss->GetComponent<HealthSystem>();
    EXPECT_EQ(hp->MaxHp, c.hp) << c.punch << c.kick << c.health;
    EXPECT_EQ(hp->CurrentHp, c.hp) << c.punch << c.kick << c.health;
    for (const DamageObject& blow : boss->AttackList) EXPECT_EQ(blow.damage, c.damage);
    EXPECT_EQ(boss->punchDamage, c.damage) << "what its hit check deals";
  }
}

// The charge window from the blow: invincible and stuck until the slam at 1.5 s, which hurts and
// knocks down a hero beside the boss; free to act at 2 s; the axe comes free 5 s after the slam. A
// second blow during the window changes nothing.
TEST_F(AxeBossTest, TheStuckAxeWindowRunsInOrder) {
  Boss1_6* script = StillBoss();
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  PlayerCombat* hero = Hero();
  const engine::Vector3 at = boss.transform().position();
  hero->transform().SetPosition({at.x + 1.2f, at.y, at.z});
  HealthSystem* heroHp = hero->GetComponent<HealthSystem>();
  const int before = heroHp->CurrentHp;
  const AreaDamage* zone = script->areaDamage.Get();
  ASSERT_NE(zone, nullptr);

  script->ShowTimer();
  t.StepSeconds(0.7);
  EXPECT_TRUE(boss.isInvincible && boss.axeStuck && script->isCharging);
  script->ShowTimer();  // ignored: the window runs
  t.StepSeconds(0.7);
  EXPECT_TRUE(boss.isInvincible) << "1.4 s";
  EXPECT_GT(zone->transform().position().y, 1000) << "no slam yet";
  EXPECT_EQ(heroHp->CurrentHp, before);
  t.StepSeconds(0.2);
  EXPECT_FALSE(boss.isInvincible) << "1.6 s: the slam";
  EXPECT_EQ(heroHp->CurrentHp, before - script->bossDamage);
  EXPECT_TRUE(hero->knocked);
  t.StepSeconds(0.5);
  EXPECT_FALSE(script->isCharging) << "2.1 s";
  EXPECT_EQ(boss.enemyState, UNITSTATE::IDLE);
  EXPECT_GT(zone->transform().position().y, 1000) << "the zone is parked again";
  t.StepSeconds(4.2);
  EXPECT_TRUE(boss.axeStuck) << "6.3 s";
  EXPECT_FALSE(script->axeInHand);
  t.StepSeconds(0.4);
  EXPECT_FALSE(boss.axeStuck) << "6.7 s";
  EXPECT_TRUE(script->axeInHand);
}

// Struck again and again while it swings, the boss swings on: its blow lands on the hero in front of
// it and its axe sticks in the ground.
TEST_F(AxeBossTest, ItsBlowLandsThroughTheHerosBlowsAndSticksTheAxe) {
  EnemyAI* boss = EnterBossFight(kAxeBossLevel);
  ASSERT_NE(boss, nullptr);
  const Boss1_6* script = boss->GetComponent<Boss1_6>();
  PlayerCombat* hero = Hero();
  const engine::Vector3 at = boss->transform().position();
  hero->transform().SetPosition({at.x + 1.2f, at.y, at.z});
  boss->SetTriggered();
  const HealthSystem* heroHp = hero->GetComponent<HealthSystem>();
  const int before = heroHp->CurrentHp;
  for (int step = 0; step < 40 && !script->isCharging; ++step) {
    DamageObject punch(12, &hero->gameObject());
    boss->Hit(punch);
    t.StepSeconds(0.15);
  }
  EXPECT_TRUE(script->isCharging) << "the axe is stuck";
  t.StepSeconds(0.2);  // the blow lands as the axe hits the ground
  EXPECT_EQ(heroHp->CurrentHp, before - script->bossDamage);
}

// The boss's entrance walks the hero on towards it, but never for good: a boss behind the hero ends
// the walk at once, and a hero who cannot get there stops walking after the time-out.
TEST_F(AxeBossTest, TheEntranceWalkEndsWhenTheBossIsBehindOrAfterItsTimeOut) {
  struct Case {
    const char* what;
    float heroFromBoss;  // along x; the stage runs towards negative x
    bool pinned;
    float walkingAt, stoppedBy;  // seconds after the entrance starts
  };
  const Case cases[] = {
      {"boss behind the hero", -6, false, 0, 0.1f},
      {"hero held back", 10, true, CallPlayerNear::kWalkTimeout - 1, CallPlayerNear::kWalkTimeout + 1},
  };
  for (const Case& c : cases) {
    EnemyAI* boss = EnterBossFight(kAxeBossLevel);
    ASSERT_NE(boss, nullptr) << c.what;
    auto* entrance = boss->GetComponent<CallPlayerNear>();
    PlayerCombat* hero = Hero();
    auto* walk = hero->GetComponent<PlayerMovement>();
    const engine::Vector3 at = boss->transform().position();
    hero->transform().SetPosition({at.x + c.heroFromBoss, at.y, at.z});
    if (c.pinned) hero->GetComponent<engine::Rigidbody>()->isKinematic = true;
    boss->autoWalkedToBoss = false;
    entrance->SetEnabled(false);
    entrance->SetEnabled(true);  // the entrance starts again
    t.Step();
    if (c.walkingAt > 0) {
      t.StepSeconds(c.walkingAt);
      EXPECT_TRUE(walk->autoWalkToEnd) << c.what;
    }
    t.StepSeconds(c.stoppedBy - c.walkingAt);
    EXPECT_FALSE(walk->autoWalkToEnd) << c.what;
    EXPECT_TRUE(boss->autoWalkedToBoss) << c.what;
  }
}

// Killed while its axe is stuck, the boss dies once though its death comes twice: its charge is
// called off, its slam zone stays parked, and the level is won and saved.
TEST_F(AxeBossTest, ItsDeathEndsTheLevelOnceAndCallsOffItsSlam) {
  Boss1_6* script = StillBoss();
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  const DeathCount count(boss.gameObject());
  HealthSystem* hp = boss.GetComponent<HealthSystem>();
  const engine::Handle<AreaDamage> zone = script->areaDamage;
  script->ShowTimer();
  t.StepSeconds(1.6);  // the slam lands and the boss can be hurt again
  hp->SubstractHealth(hp->CurrentHp);
  hp->SubstractHealth(10);
  t.Step();
  EXPECT_EQ(script->curState, Boss1_6::allStates::OTHER);
  EXPECT_FALSE(script->isCharging);
  boss.Death();  // the body's death message comes twice: it dies once
  t.StepSeconds(8);
  EXPECT_EQ(count.deaths(), 1);
  ASSERT_TRUE(zone);
  EXPECT_GT(zone->transform().position().y, 1000);
  ASSERT_TRUE(GameManager::instance);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(1, 6));
}

}  // namespace
}  // namespace boss_test
