/*
 * Checks what a hit does to the hero: lost health, blocking, knockdown, death and revival. The
 * fixture puts a hero and an attacker into an arena; each test sends damage through
 * arena.combat(), then reads the hero's health, its unit state and the combat flags. Health
 * changes within the call and can be read at once, whereas standing up, the death screen and
 * revival come only as the arena is stepped. The waits are therefore chosen to fall just before or
 * after a limit.
 */
#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/units/health_system.h"
#include "combat/units/knockdown_flight.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"

namespace combat_test {
namespace {

class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.SpawnHero();
    attacker = engine::GameObject::Create("Attacker");
    attacker->transform().SetPosition({-1, 0, 0});  // in front of a hero facing right
    // Past the half second after which the hero takes its saved upgrades (and full health).
    arena.Step(30);
    health = arena.hero().GetComponent<HealthSystem>();
  }
  void TakeHit(int damage, bool knockDown = false, bool unblockable = false) {
    DamageObject d(damage, attacker);
    d.knockDown = knockDown;
    d.DefenceOverride = unblockable;
    arena.combat().Hit(d);
  }
  UNITSTATE State() { return arena.hero().GetComponent<UnitState>()->currentState; }
  Arena arena;
  engine::GameObject* attacker = nullptr;
  HealthSystem* health = nullptr;
};

TEST_F(Damage, DefendingTowardsTheAttackerBlocksUnlessTheHitIsUnblockable) {
  arena.Press("Defend");
  arena.Step(2);
  ASSERT_EQ(State(), UNITSTATE::DEFEND);
  const int full = health->CurrentHp;
  TakeHit(10);
  EXPECT_EQ(health->CurrentHp, full);
  // The blocked hit comes first, so health is still full here and the whole loss of 10 belongs to
  // the unblockable one.
  TakeHit(10, false, true);
  EXPECT_EQ(health->CurrentHp, full - 10);
}

TEST_F(Damage, DefendingDoesNotBlockAnAttackFromBehind) {
  // The hero faces towards negative x, so x = 1 is at its back.
  attacker->transform().SetPosition({1, 0, 0});
  arena.Press("Defend");
  arena.Step(2);
  const int full = health->CurrentHp;
  TakeHit(10);
  EXPECT_EQ(health->CurrentHp, full - 10);
}

TEST_F(Damage, TheThirdQuickHitKnocksDownAndTheHeroIsUpAgainAfterTwoSeconds) {
  TakeHit(1);
  EXPECT_EQ(State(), UNITSTATE::HIT);
  // Each gap is 1.2 seconds, but the third hit comes 2.4 seconds after the first. It still counts
  // as the third, so the two-second window has to run from the previous hit.
  arena.StepSeconds(1.2);
  TakeHit(1);
  EXPECT_EQ(State(), UNITSTATE::HIT);
  arena.StepSeconds(1.2);
  TakeHit(1);
  EXPECT_TRUE(arena.combat().knocked);
  EXPECT_EQ(State(), UNITSTATE::KNOCKDOWN);
  EXPECT_EQ(arena.combat().hitKnockDownCount, 0);
  const int hp = health->CurrentHp;
  TakeHit(5);  // lying down: no further hits
  EXPECT_EQ(health->CurrentHp, hp);
  arena.StepSeconds(0.6);
  EXPECT_GT(arena.hero().transform().position().y, 0.2f);
  arena.StepSeconds(1.5);
  EXPECT_FALSE(arena.combat().knocked);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

// Knocked over a gap without a floor, the hero never lands: the flight stops waiting at its limit and
// the hero stands up as after any knockdown, instead of lying in the air for ever.
TEST_F(Damage, AKnockdownWhoseLandingNeverComesStandsTheHeroUpAfterTheWaitLimit) {
  // Taken before the blow, so that stoodUp measures the whole wait from the hit itself.
  const double blow = engine::Time::GameTime();
  TakeHit(1, true);
  // The hero must already be in the air when the floor goes, or there would be no landing left to
  // miss.
  arena.StepSeconds(0.3);
  ASSERT_GT(arena.hero().transform().position().y, 0.2f) << "in the air";
  engine::Destroy(engine::GameObject::Find("Floor"));
  // A negative value means the hero has not stood up yet. STANDUP lasts only a short while, so the
  // state is polled after every frame, and the cap of 300 frames makes a hero that never rises
  // fail instead of hanging the test.
  double stoodUp = -1;
  for (int i = 0; i < 300 && stoodUp < 0; ++i) {
    arena.Step();
    if (State() == UNITSTATE::STANDUP) stoodUp = engine::Time::GameTime() - blow;
  }
  ASSERT_GE(stoodUp, 0) << "still waiting for the floor";
  EXPECT_GE(stoodUp, KnockdownFlight::kWaitLimit);
  EXPECT_LT(stoodUp, KnockdownFlight::kWaitLimit + 1);
  EXPECT_LT(arena.hero().transform().position().y, -5) << "it never found a floor";
  arena.StepSeconds(arena.combat().KnockdownStandUpTime + 0.1);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(Damage, AHitAfterAPauseOfTwoSecondsRestartsTheCount) {
  TakeHit(1);
  arena.StepSeconds(1.2);
  TakeHit(1);
  arena.StepSeconds(2.1);
  TakeHit(1);
  EXPECT_FALSE(arena.combat().knocked);
  EXPECT_EQ(arena.combat().hitKnockDownCount, 1);
}

TEST_F(Damage, AProjectileSparesAHeroLyingDownOrAWonLevel) {
  const int full = health->CurrentHp;
  arena.combat().ProjectileDamage(attacker, 7);
  EXPECT_EQ(health->CurrentHp, full - 7) << "standing: the shot lands";
  TakeHit(1, true);
  ASSERT_TRUE(arena.combat().knocked);
  arena.combat().ProjectileDamage(attacker, 7);
  EXPECT_EQ(health->CurrentHp, full - 8) << "lying down";
  // The hero has to be on its feet again, otherwise lying down would spare it and the won level
  // would prove nothing.
  arena.StepSeconds(2.5);
  ASSERT_FALSE(arena.combat().knocked);
  engine::GameObject::Create("Level")->AddComponent<GameManager>()->lastEnemyKilled = true;
  arena.combat().ProjectileDamage(attacker, 7);
  EXPECT_EQ(health->CurrentHp, full - 8) << "after the last enemy";
}

TEST_F(Damage, AKnockDownHitKnocksDownAtOnce) {
  TakeHit(1, true);
  EXPECT_TRUE(arena.combat().knocked);
}

struct DeathCase {
  bool developer;
  int reviveCount;
  bool revive;
};
// Takes its parameter through WithParamInterface because Damage already derives from Test;
// TestWithParam would add a second Test base.
class DeathTest : public Damage, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, DeathOffersTheReviveOrLosesAfterOnePointThreeSeconds) {
  const DeathCase c = GetParam();
  arena.combat().developerMode = c.developer;
  auto* level = engine::GameObject::Create("Level")->AddComponent<GameManager>();
  level->reviveCount = c.reviveCount;
  // Any chapter but 0 will do here: in chapter 0 a hit costs a single point, and the blow below
  // would not kill.
  level->thisChapterNumber = 1;
  std::vector<std::pair<double, bool>> screens;
  PlayerCombat::onDeathScreen.Subscribe(
      [&](bool revive) { screens.emplace_back(engine::Time::GameTime(), revive); });
  arena.Step();
  const double died = engine::Time::GameTime();
  TakeHit(health->CurrentHp);
  EXPECT_TRUE(arena.combat().isDead);
  EXPECT_NE(State(), UNITSTATE::HIT);
  // The two waits bracket the delay: nothing at 1.2 seconds, exactly one screen by 1.5.
  arena.StepSeconds(1.2);
  EXPECT_TRUE(screens.empty());
  arena.StepSeconds(0.3);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_NEAR(screens[0].first - died, 1.3, 0.05);
  EXPECT_EQ(screens[0].second, c.revive);
}

// Of these cases only developer mode with a revive count of 0 gets the offer; a count of 1 or a
// normal player gets the losing screen.
INSTANTIATE_TEST_SUITE_P(Offers, DeathTest,
                         ::testing::Values(DeathCase{true, 0, true}, DeathCase{true, 1, false},
                                           DeathCase{false, 0, false}));

TEST_F(Damage, ReviveRestoresFullHealthHalfASecondLater) {
  TakeHit(health->CurrentHp, false, true);
  arena.Step(5);
  arena.combat().RevivePlayer();
  // Checked at 0.4 and 0.6 seconds, on either side of the half second.
  arena.StepSeconds(0.4);
  EXPECT_TRUE(arena.combat().isDead);
  arena.StepSeconds(0.2);
  EXPECT_FALSE(arena.combat().isDead);
  EXPECT_EQ(health->CurrentHp, health->MaxHp);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(Damage, InTheTutorialChapterEveryHitCostsOnePoint) {
  engine::GameObject::Create("Level")->AddComponent<GameManager>()->thisChapterNumber = 0;
  arena.Step();
  const int full = health->CurrentHp;
  TakeHit(30);
  EXPECT_EQ(health->CurrentHp, full - 1);
}

}  // namespace
}  // namespace combat_test
