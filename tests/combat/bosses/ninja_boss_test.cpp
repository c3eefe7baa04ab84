#include <gtest/gtest.h>

#include <cmath>

#include "combat/bosses/boss3_6.h"
#include "combat/bosses/boss_fight.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/settings.h"

namespace boss_test {
namespace {

constexpr const char* kNinjaBossLevel = "Level_3_6";

class NinjaBossTest : public BossFight {
 protected:
  // The boss out and its pass started afresh now, with the hero held in front of it (no slam
  // throws it out of reach), a short run away.
  Boss3_6* FreshPass() {
    EnemyAI* boss = EnterBossFight(kNinjaBossLevel);
    if (!boss) return nullptr;
    auto* script = boss->GetComponent<Boss3_6>();
    const engine::Vector3 at = boss->transform().position();
    Hero()->transform().SetPosition({at.x + 2.0f, at.y, at.z});
    Hero()->GetComponent<engine::Rigidbody>()->isKinematic = true;
    script->StartAttack();
    return script;
  }
  // Steps until the boss's sword is stuck (at most 3 s); false when it never is.
  bool UntilTheSlam(const EnemyAI& boss) {
    for (int i = 0; i < 90 && !boss.axeStuck; ++i) t.Step();
    return boss.axeStuck;
  }
  // `blows` blows of the hero land on the boss.
  void Strike(EnemyAI& boss, int blows) {
    for (int i = 0; i < blows; ++i) {
      DamageObject punch(10, &Hero()->gameObject());
      boss.Hit(punch);
      t.StepSeconds(0.3);
    }
  }
  bool Shown(const Boss3_6& script, int k) const {
    const engine::GameObject* mini = script.miniEnemies[static_cast<size_t>(k)].Get();
    return mini && mini->activeSelf() && mini->transform().localScale().x > 0.5f;
  }
  // From a fresh pass to the boss away on its rooftop with its first two mini enemies out.
  Boss3_6* AwayOnItsFirstLeap() {
    Boss3_6* script = FreshPass();
    if (!script || !UntilTheSlam(*script->myEnemy)) return nullptr;
    t.StepSeconds(Boss3_6::kSlamLands + 0.1f);  // the opening
    Strike(*script->myEnemy, 4);
    t.StepSeconds(Boss3_6::kSwordStuck + 2 * Boss3_6::kHardBlow + Boss3_6::kCharge + 1);
    return script;
  }
};

TEST_F(NinjaBossTest, ItsHitPointsScaleToTheSavedLevelsOfTheHero) {
  const HeroLevelsCase cases[] = {{"Mark", 2, 1, 1, 3500}, {"Mark", 2, 2, 1, 6000}, {"Adrian", 0, 0, 0, 4750}};
  for (const HeroLevelsCase& c : cases) {
    EnemyAI* boss = EnterBossFightAs(kNinjaBossLevel, c);
    ASSERT_NE(boss, nullptr) << c.hero;
    EXPECT_EQ(boss->GetComponent<HealthSystem>()->MaxHp, c.hp) << c.hero << c.punch << c.kick << c.health;
  }
}

// A pass: it runs at the hero, not to be hurt, and leaps into its slam, sticking its sword; it can
// be hurt 1 s later, for 4 s; the sword is free 5.2 s after the slam and it cannot be hurt again.
// Fewer than three blows in that window send it back to its run, its count of blows reset for the
// next window.
TEST_F(NinjaBossTest, ItsSlamOpensAWindowAndTooFewBlowsSendItBack) {
  Boss3_6* script = FreshPass();
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  t.StepSeconds(1.05);
  EXPECT_TRUE(boss.isInvincible || boss.axeStuck) << "on its run";
  ASSERT_TRUE(UntilTheSlam(boss));
  t.StepSeconds(0.9);
  EXPECT_TRUE(boss.isInvincible) << "0.9 s into the slam";
  t.StepSeconds(0.2);
  EXPECT_FALSE(boss.isInvincible) << "1.1 s: the opening";
  Strike(boss, 2);
  t.StepSeconds(3.4);  // 5.1 s
  EXPECT_TRUE(boss.axeStuck);
  t.StepSeconds(0.3);  // 5.4 s
  EXPECT_FALSE(boss.axeStuck) << "the sword is free";
  EXPECT_TRUE(boss.isInvincible);
  EXPECT_EQ(boss.damageCounter, 0) << "its count starts afresh";
  EXPECT_EQ(script->jumpCounter, 0) << "back to its run, no leap";
}

// Three blows in the window: a hard blow, then the charge and the leap onto the rooftop. Only mini
// enemies 1 and 2 come down; the others stay hidden at scale 0. With both down it leaps back.
TEST_F(NinjaBossTest, ItsFirstLeapSendsTwoMinisAndItComesBackOnceBothAreDown) {
  Boss3_6* script = AwayOnItsFirstLeap();
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->jumpCounter, 1);
  EXPECT_TRUE(script->jumped);
  EXPECT_TRUE(Shown(*script, 0) && Shown(*script, 1));
  for (int k = 2; k < Boss3_6::kMiniEnemies; ++k) {
    const engine::GameObject* mini = script->miniEnemies[static_cast<size_t>(k)].Get();
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(mini->activeSelf()) << k;
    EXPECT_FLOAT_EQ(mini->transform().localScale().x, 0) << k;
  }
  t.StepSeconds(1.5);
  const engine::Vector3 roof = script->jumpBuilding1->transform().position();
  EXPECT_NEAR(script->transform().position().x, roof.x, 1.5f) << "on the rooftop";
  EXPECT_GT(script->transform().position().y, roof.y - 0.5f);
  for (int k = 0; k < 2; ++k) {
    HealthSystem* hp = script->miniEnemies[static_cast<size_t>(k)]->GetComponent<HealthSystem>();
    hp->SubstractHealth(hp->CurrentHp);
  }
  t.StepSeconds(Boss3_6::kWatchMinis + Boss3_6::kInTheAir + 0.2f);
  EXPECT_FALSE(script->jumped) << "leapt back";
  t.StepSeconds(3);
  EXPECT_LT(script->transform().position().y, 0.5f) << "back on the street";
  EXPECT_NEAR(script->transform().position().x, script->jumpSpot1->transform().position().x, 2.0f);
}

// Mini enemies destroyed while the boss waits for them count as down: the wait ends.
TEST_F(NinjaBossTest, MiniEnemiesDestroyedMidWaitEndTheWait) {
  Boss3_6* script = AwayOnItsFirstLeap();
  ASSERT_NE(script, nullptr);
  ASSERT_TRUE(script->jumped);
  engine::Destroy(script->miniEnemies[0].Get());
  engine::Destroy(script->miniEnemies[1].Get());
  t.StepSeconds(Boss3_6::kWatchMinis + Boss3_6::kInTheAir + 0.2f);
  EXPECT_FALSE(script->jumped);
}

// Struck dead while it is away on its rooftop, it dies once, its mini enemies with it, and the level
// is won once; no mini enemy comes down after its death.
TEST_F(NinjaBossTest, ItsDeathTakesItsMinisAlongAndEndsTheLevelOnce) {
  Boss3_6* script = AwayOnItsFirstLeap();
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  const DeathCount count(boss.gameObject());
  t.StepSeconds(1.5);
  HealthSystem* hp = boss.GetComponent<HealthSystem>();
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  boss.Death();  // the death message can come twice
  EXPECT_EQ(script->curState, Boss3_6::allStates::OTHER);
  for (const auto& mini : script->miniEnemies) {
    if (!mini) continue;
    EXPECT_TRUE(!mini->activeInHierarchy() || mini->GetComponent<EnemyAI>()->isDead);
  }
  const auto minis = script->miniEnemies;  // the boss and its script are gone once it has died
  t.StepSeconds(10);
  EXPECT_EQ(count.deaths(), 1);
  for (const auto& handle : minis) {
    const engine::GameObject* mini = handle.Get();
    EXPECT_TRUE(!mini || !mini->activeInHierarchy() || mini->GetComponent<EnemyAI>()->isDead);
  }
  ASSERT_TRUE(GameManager::instance);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(3, 6));
}

// A boss that cannot reach the hero leaps at it all the same once its run times out.
TEST_F(NinjaBossTest, ItsRunEndsWithATimeOut) {
  EnemyAI* boss = EnterBossFight(kNinjaBossLevel);
  ASSERT_NE(boss, nullptr);
  auto* script = boss->GetComponent<Boss3_6>();
  const engine::Vector3 at = boss->transform().position();
  Hero()->transform().SetPosition({at.x + 5, at.y, at.z});
  Hero()->GetComponent<engine::Rigidbody>()->isKinematic = true;
  boss->rb->isKinematic = true;  // held where it stands
  script->StartAttack();
  t.StepSeconds(1 + Boss3_6::kApproachTimeout - 0.5f);
  EXPECT_FALSE(boss->axeStuck) << "still running";
  t.StepSeconds(1);
  EXPECT_TRUE(boss->axeStuck) << "the slam after the time-out";
}

}  // namespace
}  // namespace boss_test
