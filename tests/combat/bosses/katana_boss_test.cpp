#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/bosses/boss3_12.h"
#include "combat/bosses/boss_fight.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "engine/store/settings.h"
#include "screens/story/dialog_manager.h"
#include "screens/story/dialog_trigger.h"

namespace boss_test {
namespace {

constexpr const char* kKatanaBossLevel = "Level_3_12";

class KatanaBossTest : public BossFight {
 protected:
  // The boss out, the hero held `ahead` in front of it at its depth (or `depth` off it), and the
  // boss's pass started afresh now.
  Boss3_12* FreshPass(float ahead, float depth = 0) {
    EnemyAI* boss = EnterBossFight(kKatanaBossLevel);
    if (!boss) return nullptr;
    auto* script = boss->GetComponent<Boss3_12>();
    t.StepSeconds(Boss3_12::kReadyAfter);
    const engine::Vector3 at = boss->transform().position();
    Hero()->transform().SetPosition({at.x + ahead, at.y, at.z + depth});
    Hero()->GetComponent<engine::Rigidbody>()->isKinematic = true;
    script->StartAttack();
    return script;
  }
};

TEST_F(KatanaBossTest, ItsHitPointsScaleToTheSavedLevelsOfTheHero) {
  const HeroLevelsCase cases[] = {
      {"Mark", 0, 0, 0, 5500}, {"Mark", 2, 2, 1, 7000}, {"Adrian", 0, 0, 0, 8000}, {"Adrian", 1, 1, 1, 7000}};
  for (const HeroLevelsCase& c : cases) {
    EnemyAI* boss = EnterBossFightAs(kKatanaBossLevel, c);
    ASSERT_NE(boss, nullptr) << c.hero;
    EXPECT_EQ(boss->GetComponent<HealthSystem>()->MaxHp, c.hp) << c.hero << c.punch << c.kick << c.health;
  }
}

// A pass with the hero near and lined up: a star after 1 s; the sword charge from 2 s (open to
// blows, glowing) to 5 s; the cut, which hurts the hero in front of it; the dash's charge from 7.8 s
// and the dash from 8.8 s, towards negative x first, to its end, where it cannot be hurt and turns
// its next dash round.
TEST_F(KatanaBossTest, ItsAttackPassRunsInOrderWithItsTimings) {
  Boss3_12* script = FreshPass(1.6f);
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  const HealthSystem* heroHp = Hero()->GetComponent<HealthSystem>();
  const int before = heroHp->CurrentHp;
  t.StepSeconds(0.9);
  EXPECT_EQ(heroHp->CurrentHp, before) << "0.9 s";
  t.StepSeconds(0.6);
  EXPECT_LT(heroHp->CurrentHp, before) << "1.5 s: the star struck";
  t.StepSeconds(0.6);  // 2.1 s
  EXPECT_TRUE(script->swordCharging);
  EXPECT_FALSE(boss.isInvincible);
  t.StepSeconds(2.8);  // 4.9 s
  EXPECT_TRUE(script->swordCharging);
  const int beforeCut = heroHp->CurrentHp;
  t.StepSeconds(0.6);  // 5.5 s
  EXPECT_FALSE(script->swordCharging);
  EXPECT_LT(heroHp->CurrentHp, beforeCut) << "the cut";
  t.StepSeconds(2.4);  // 7.9 s
  EXPECT_TRUE(script->dashAhead);
  EXPECT_FALSE(script->isAttackRunning);
  const float startX = boss.transform().position().x;
  t.StepSeconds(1.2);  // 9.1 s
  EXPECT_TRUE(script->isAttackRunning);
  EXPECT_LT(boss.transform().position().x, startX) << "towards negative x";
  t.StepSeconds(1.5);  // 10.6 s
  EXPECT_FALSE(script->isAttackRunning);
  EXPECT_TRUE(boss.isInvincible);
  EXPECT_NEAR(boss.transform().position().x, boss.lockCameraPos.x - Boss3_12::kDashHalfSpan, 0.5f);
  EXPECT_FALSE(script->moveRight) << "the next dash runs back";
}

// Its chase and its dash both end by themselves: a hero it cannot line up with gets the sword
// charge after the chase's time-out, and a dash held up ends after its own.
TEST_F(KatanaBossTest, ItsChaseAndItsDashEndWithATimeOut) {
  Boss3_12* script = FreshPass(1.6f, 1.5f);
  ASSERT_NE(script, nullptr);
  PlayerCombat* hero = Hero();
  const EnemyAI& boss = *script->myEnemy;
  float side = 1;
  for (double waited = 0; waited < Boss3_12::kChaseTimeout - 0.5; waited += 1.0 / 30) {
    // The hero keeps a step ahead of the boss in depth: never in line.
    const float bossZ = boss.transform().position().z;
    if (std::abs(bossZ + side) > 3) side = -side;
    const engine::Vector3 at = hero->transform().position();
    hero->transform().SetPosition({at.x, at.y, bossZ + side});
    t.Step();
  }
  EXPECT_FALSE(script->swordCharging) << "still chasing";
  t.StepSeconds(0.5 + Boss3_12::kAfterLineUp + Boss3_12::kAfterStar + 0.3);
  EXPECT_TRUE(script->swordCharging) << "the chase timed out";

  for (int i = 0; i < 300 && !script->isAttackRunning; ++i) t.Step();
  ASSERT_TRUE(script->isAttackRunning);
  boss.rb->isKinematic = true;  // held where it stands
  t.StepSeconds(Boss3_12::kDashTimeout - 0.5f);
  EXPECT_TRUE(script->isAttackRunning) << "held up";
  t.StepSeconds(0.8);
  EXPECT_FALSE(script->isAttackRunning) << "the dash timed out";
}

// While a story dialog is there the boss holds its attack; once it is gone the boss fights.
TEST_F(KatanaBossTest, ItHoldsItsAttackWhileADialogRuns) {
  Boss3_12* script = FreshPass(1.6f);
  ASSERT_NE(script, nullptr);
  engine::GameObject* dialogs = engine::Templates::Instantiate(DialogTrigger::kDialogsTemplate);
  ASSERT_NE(dialogs, nullptr);
  auto* dialog = dialogs->GetComponent<DialogManager>();
  dialog->SetEnabled(false);  // no lines to show: only its presence and its hold on the enemies
  dialog->EnableDisableEnemies(false);
  t.Step();
  dialog->EnableDisableEnemies(true);
  const HealthSystem* heroHp = Hero()->GetComponent<HealthSystem>();
  const int before = heroHp->CurrentHp;
  t.StepSeconds(4);
  EXPECT_EQ(heroHp->CurrentHp, before) << "no star";
  EXPECT_FALSE(script->swordCharging);
  engine::Destroy(dialogs);
  t.StepSeconds(Boss3_12::kAfterLineUp + 0.6f);
  EXPECT_LT(heroHp->CurrentHp, before) << "the dialog is over: a star";
}

// Struck dead during its dash, it dies once and the level is won once.
TEST_F(KatanaBossTest, ItsDeathEndsTheLevelOnce) {
  Boss3_12* script = FreshPass(1.6f);
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  const DeathCount count(boss.gameObject());
  for (int i = 0; i < 400 && !script->isAttackRunning; ++i) t.Step();
  ASSERT_TRUE(script->isAttackRunning);
  HealthSystem* hp = boss.GetComponent<HealthSystem>();
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  boss.Death();  // the death message can come twice
  EXPECT_EQ(script->curState, Boss3_12::allStates::OTHER);
  EXPECT_FALSE(script->isAttackRunning);
  t.StepSeconds(8);
  EXPECT_EQ(count.deaths(), 1);
  ASSERT_TRUE(GameManager::instance);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(3, 12));
}

}  // namespace
}  // namespace boss_test
