#include <gtest/gtest.h>

#include <cmath>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "content/level_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The first level of chapter 1 as the game builds it, its first wave out, the hero standing still
// and unharmed so that the enemies fight on.
class LevelEnemyTest : public testing::Test {
 protected:
  void SetUp() override {
    hero = content_testing::LoadShippedLevel(t, "Level_1_1");
    ASSERT_NE(hero, nullptr);
    hero->GetComponent<HealthSystem>()->invulnerable = true;
    t.StepSeconds(1.5);
    for (const auto& enemy : *EnemyManager::enemyList)
      if (enemy && enemy->activeInHierarchy()) (first ? second : first) = enemy->GetComponent<EnemyAI>();
    ASSERT_NE(second, nullptr);
  }
  // Steps until the enemy starts an attack, for at most the given game seconds; true when it did.
  bool AttacksWithin(EnemyAI* enemy, double seconds) {
    const float since = enemy->lastAttackTime;
    for (double waited = 0; waited < seconds; waited += testing_support::TestWorld::kFrame) {
      t.Step();
      if (enemy->lastAttackTime > since) return true;
    }
    return false;
  }

  testing_support::TestWorld t;
  GameObject* hero = nullptr;
  EnemyAI* first = nullptr;
  EnemyAI* second = nullptr;
};

// Struck while it crouches for a jump kick, before it leaves the ground, the enemy is not left
// waiting for a landing that never comes: it goes on attacking at its pace.
TEST_F(LevelEnemyTest, AnEnemyStruckAsItSetsOffToJumpFightsOn) {
  for (int i = 0; i < 600 && first->enemyState != UNITSTATE::JUMPING; ++i) t.Step();
  ASSERT_EQ(first->enemyState, UNITSTATE::JUMPING);
  t.Step(3);
  DamageObject blow(1, hero);
  blow.DefenceOverride = true;
  first->Hit(blow);
  EXPECT_TRUE(AttacksWithin(first, 3 * first->attackInterval + 3));
  EXPECT_FALSE(first->jumped);
}

// Beside the hero along x but more than half the hit depth off his lane, the enemy closes in on the
// lane and strikes from there.
TEST_F(LevelEnemyTest, AnEnemyBesideTheHeroOffHisLaneClosesInOnItAndStrikes) {
  second->GetComponent<HealthSystem>()->SubstractHealth(100000);
  const Vector3 at = hero->transform().position();
  first->attackRangeDistance = 1.5f;
  first->transform().SetPosition(at + Vector3{-0.5f, 0, 1.3f});
  t.Step();
  ASSERT_LT(first->distance, first->attackRangeDistance) << "near, yet out of the attack band";
  EXPECT_TRUE(AttacksWithin(first, first->attackInterval + 3));
  EXPECT_LT(std::fabs(first->transform().position().z - hero->transform().position().z),
            first->hitZRange / 2);
}

}  // namespace
