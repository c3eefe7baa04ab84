#include <gtest/gtest.h>

#include "combat/bosses/boss4_6.h"
#include "combat/bosses/boss_fight.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "engine/store/settings.h"
#include "screens/story/dialog_manager.h"
#include "screens/story/dialog_trigger.h"

namespace boss_test {
namespace {

constexpr const char* kSpinningBossLevel = "Level_4_6";

class SpinningBossTest : public BossFight {
 protected:
  // The boss out with its cycle started afresh now, the hero standing `heroAhead` in front of it.
  Boss4_6* FreshCycle(float heroAhead) {
    EnemyAI* boss = EnterBossFight(kSpinningBossLevel);
    if (!boss) return nullptr;
    auto* script = boss->GetComponent<Boss4_6>();
    const engine::Vector3 at = boss->transform().position();
    Hero()->transform().SetPosition({at.x + heroAhead, at.y, at.z});
    script->StartSpinAttack();
    return script;
  }
  bool Stunned(const EnemyAI& boss) const { return boss.animator->animator->GetBool("Stunned"); }
};

// One cycle from its start: 2 s calm, a 0.5 s wind-up in which it already cannot be hurt, 8 s of
// spinning (the first whirl knocks down a hero beside it; half-way it sinks 4 under the floor and
// comes up where the hero stood), then stunned and open to blows until the next wind-up 4 s later.
TEST_F(SpinningBossTest, ItsSpinCycleRunsInOrderWithItsTimings) {
  Boss4_6* script = FreshCycle(1.0f);
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  PlayerCombat* hero = Hero();
  const int heroHp = hero->GetComponent<HealthSystem>()->CurrentHp;
  const float floorY = boss.transform().position().y;

  t.StepSeconds(1.9);
  EXPECT_FALSE(boss.isInvincible) << "1.9 s";
  t.StepSeconds(0.2);
  EXPECT_TRUE(boss.isInvincible) << "2.1 s: the wind-up";
  EXPECT_FALSE(script->spinning());
  t.StepSeconds(0.5);
  EXPECT_TRUE(script->spinning()) << "2.6 s";
  EXPECT_FLOAT_EQ(boss.attackRangeDistance, Boss4_6::kSpinReach);
  EXPECT_LT(hero->GetComponent<HealthSystem>()->CurrentHp, heroHp) << "the whirl struck the hero";
  ASSERT_TRUE(script->spinParticles);
  EXPECT_FALSE(script->spinParticles->activeSelf()) << "the first whirl";
  t.StepSeconds(0.5);
  EXPECT_TRUE(script->spinParticles->activeSelf()) << "from the second whirl on";

  const engine::Vector3 heroSpot{boss.transform().position().x - 3, 0, 1.5f};
  hero->transform().SetPosition(heroSpot);
  t.StepSeconds(4.4);  // 7.5 s: all the way down
  EXPECT_NEAR(boss.transform().position().y, floorY - Boss4_6::kSinkDepth, 0.2f);
  EXPECT_FALSE(boss.isDead) << "under the floor it does not count as fallen";
  hero->transform().SetPosition(heroSpot);
  t.StepSeconds(2.8);  // 10.3 s: nearly up again, under the hero
  EXPECT_NEAR(boss.transform().position().x, heroSpot.x, 0.3f);
  EXPECT_NEAR(boss.transform().position().z, heroSpot.z, 0.3f);
  EXPECT_GT(boss.transform().position().y, -1.0f);
  EXPECT_TRUE(boss.isInvincible);

  t.StepSeconds(0.4);  // 10.7 s
  EXPECT_FALSE(script->spinning());
  EXPECT_FALSE(boss.isInvincible);
  EXPECT_FALSE(script->spinParticles->activeSelf());
  EXPECT_FLOAT_EQ(boss.attackRangeDistance, Boss4_6::kReach);
  EXPECT_TRUE(Stunned(boss));
  EXPECT_TRUE(boss.triggered) << "the body takes up the fight again";
  t.StepSeconds(3.7);  // 14.4 s
  EXPECT_FALSE(boss.isInvincible) << "open to blows until the next wind-up";
  t.StepSeconds(0.3);  // 14.7 s
  EXPECT_TRUE(boss.isInvincible) << "the next wind-up";
  EXPECT_TRUE(Stunned(boss)) << "shown stunned into the next wind-up";
  t.StepSeconds(1.0);  // 15.7 s
  EXPECT_FALSE(Stunned(boss));
}

// No table sets its hit points: whatever the hero's saved levels, it has those of its level.
TEST_F(SpinningBossTest, ItsHitPointsComeFromItsLevelWhateverTheHerosLevels) {
  int first = 0;
  for (int level : {0, 3}) {
    engine::Settings().SetInt("MarkpunchLevel", level);
    engine::Settings().SetInt("MarkkickLevel", level);
    EnemyAI* boss = EnterBossFight(kSpinningBossLevel);
    ASSERT_NE(boss, nullptr);
    const int hp = boss->GetComponent<HealthSystem>()->MaxHp;
    EXPECT_GT(hp, 0);
    if (first == 0) first = hp;
    EXPECT_EQ(hp, first) << "levels " << level;
  }
}

// Struck dead while it is under the floor, it dies once: it stands on the floor again, its cycle is
// over for good and the level is won and saved.
TEST_F(SpinningBossTest, ItsDeathUnderTheFloorEndsTheLevelOnce) {
  Boss4_6* script = FreshCycle(3.0f);
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  const DeathCount count(boss.gameObject());
  t.StepSeconds(6.5);
  ASSERT_LT(boss.transform().position().y, -1.0f) << "on its way down";
  HealthSystem* hp = boss.GetComponent<HealthSystem>();
  hp->SubstractHealth(hp->CurrentHp);
  t.Step();
  boss.Death();  // the death message can come twice
  EXPECT_GE(boss.transform().position().y, 0.0f);
  EXPECT_FALSE(script->enabled());
  EXPECT_FALSE(script->spinning());
  t.StepSeconds(9);
  EXPECT_EQ(count.deaths(), 1);
  ASSERT_TRUE(GameManager::instance);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(4, 6));
}

// A story dialog freezes the boss with its body: the spin under way ends, the boss stands on the
// floor open to blows, and no new cycle starts until the dialog lets it go.
TEST_F(SpinningBossTest, ADialogFreezesItsCycleAndReleasesIt) {
  Boss4_6* script = FreshCycle(3.0f);
  ASSERT_NE(script, nullptr);
  EnemyAI& boss = *script->myEnemy;
  t.StepSeconds(5);
  ASSERT_TRUE(script->spinning());
  engine::GameObject* dialogs = engine::Templates::Instantiate(DialogTrigger::kDialogsTemplate);
  ASSERT_NE(dialogs, nullptr);
  auto* dialog = dialogs->GetComponent<DialogManager>();
  dialog->SetEnabled(false);  // no lines to show: only its hold on the enemies is wanted
  dialog->EnableDisableEnemies(false);
  t.StepSeconds(6);
  EXPECT_FALSE(script->spinning());
  EXPECT_FALSE(boss.isInvincible);
  EXPECT_GE(boss.transform().position().y, 0.0f);
  dialog->EnableDisableEnemies(true);
  t.StepSeconds(Boss4_6::kFirstCycle + Boss4_6::kCalmBefore + Boss4_6::kWindUp + 0.2f);
  EXPECT_TRUE(script->spinning()) << "a new cycle once the dialog is over";
}

}  // namespace
}  // namespace boss_test
