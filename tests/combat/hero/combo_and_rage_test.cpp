/*
 * Checks the hero's attacks: which step of a combo a press plays, where the hit box lies, whom it
 * strikes, and how hits build rage. The chain tests press at set game times and read the step and
 * its start time. The hit tests either press and wait for the blow, or fill in lastAttack and
 * lastAttackDirection and call CheckForHit directly, which removes animation timing from the
 * result. Facing matters throughout, because Right points along -x.
 */
#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/units/hit_box.h"
#include "combat/units/physics_layers.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/physics/box_collider.h"

namespace combat_test {
namespace {

// A chain of three steps with the record's defaults (duration 1, reset window 0.5).
std::vector<DamageObject> DefaultChain() {
  std::vector<DamageObject> chain;
  for (const char* trigger : {"Punch1", "Punch2", "Punch3"}) {
    DamageObject step(5, nullptr);
    step.animTrigger = trigger;
    step.collDistance = 0.7f;
    step.collHeight = 1;
    step.CollSize = 1;
    chain.push_back(step);
  }
  return chain;
}

class Chains : public ::testing::Test {
 protected:
  // The hero runs 20 frames before its combos are replaced, so nothing it sets up on starting can
  // overwrite the test chains. With targetHit set, a chain may advance without a target in the
  // arena.
  void SetUp() override {
    arena.SpawnHero();
    arena.Step(20);
    PlayerCombat& c = arena.combat();
    c.PunchComboSet = {ComboSet{DefaultChain()}};
    c.KickComboSet = {ComboSet{DefaultChain()}};
    c.targetHit = true;  // a hit has landed earlier in the level
  }
  // Presses at game time `at` (seconds after the first press) and returns the chain step playing.
  int PressAt(const char* action, double at) {
    while (engine::Time::GameTime() < start + at - 1e-6) arena.Step();
    // The wait above only moves forward, so calls need rising times. Its slack of 1e-6 keeps
    // rounding in the clock from costing an extra frame.
    arena.Press(action);
    return arena.combat().attackNum;
  }
  Arena arena;
  double start = 0;
};

TEST_F(Chains, ContinueInsideTheResetWindowAndRestartAfterIt) {
  start = engine::Time::GameTime();
  struct Press {
    double at;
    int step;
    double startedAt;  // when the attack in progress began
  };
  // A step lasts 1 s and the chain stays open 0.5 s longer. The press at 0.5 is dropped and not
  // queued, as step 1 begins at 1.2 and not at 1.0. The press at 3.3 comes in time but follows the
  // last step, so it wraps to 0. The press at 6.5 comes 2.1 s after the previous attack, beyond
  // the 1.5 s limit, and restarts.
  const Press presses[] = {{0, 0, 0},     {0.5, 0, 0},   {1.2, 1, 1.2}, {2.25, 2, 2.25},
                           {3.3, 0, 3.3}, {4.4, 1, 4.4}, {6.5, 0, 6.5}};
  for (const Press& p : presses) {
    EXPECT_EQ(PressAt("Punch", p.at), p.step) << "press at " << p.at;
    EXPECT_NEAR(arena.combat().lastAttackTime - start, p.startedAt, 0.03) << "press at " << p.at;
  }
}

TEST_F(Chains, SwitchingBetweenPunchAndKickRestartsTheChain) {
  start = engine::Time::GameTime();
  EXPECT_EQ(PressAt("Punch", 0), 0);
  EXPECT_EQ(PressAt("Punch", 1.2), 1);
  // The kick comes 1.2 s after the last punch, when another punch would have played step 2, so
  // only the change of button explains the 0.
  EXPECT_EQ(PressAt("Kick", 2.4), 0);
  EXPECT_EQ(arena.combat().lastAttackInput, "Kick");
}

TEST_F(Chains, WithoutALandedHitEveryPressAfterReadyRestarts) {
  arena.combat().targetHit = false;
  start = engine::Time::GameTime();
  EXPECT_EQ(PressAt("Punch", 0), 0);
  // The same gap of 1.2 s advances the chain in the tests above. Here it does not, because no hit
  // has landed.
  EXPECT_EQ(PressAt("Punch", 1.2), 0);
}

TEST(HitBoxPlacement, LiesInFrontAlongTheFacingWhoseRightIsNegativeX) {
  DamageObject a(1, nullptr);
  a.collDistance = 0.8f;
  a.collHeight = 1.2f;
  a.CollSize = 1;
  const HitBox right = HitBox::For({2, 0, 1}, DIRECTION::Right, a, 2);
  const HitBox left = HitBox::For({2, 0, 1}, DIRECTION::Left, a, 2);
  // The distance is subtracted for Right, 2 - 0.8 = 1.2, and added for Left, 2 + 0.8 = 2.8. The
  // half extents are half of CollSize in x and half of the depth argument in z.
  EXPECT_FLOAT_EQ(right.center.x, 1.2f);
  EXPECT_FLOAT_EQ(left.center.x, 2.8f);
  EXPECT_FLOAT_EQ(right.center.y, 1.2f);
  EXPECT_FLOAT_EQ(right.halfExtents.x, 0.5f);
  EXPECT_FLOAT_EQ(right.halfExtents.z, 1.0f);
}

struct FacingCase {
  DIRECTION facing;
  float targetX;
  bool struck;
};
class FacingTest : public ::testing::TestWithParam<FacingCase> {};

TEST_P(FacingTest, ThePunchStrikesOnlyTheTargetInFront) {
  const FacingCase c = GetParam();
  Arena arena;
  arena.SpawnHero();
  SandboxTarget* target = arena.SpawnTarget({c.targetX, 0, 0});
  arena.Step(20);
  // Set after the opening frames and right before the press, so the blow uses this facing and not
  // the one the hero started with.
  arena.combat().currentDirection = c.facing;
  arena.Press("Punch");
  arena.Step(25);
  EXPECT_EQ(target->damageTaken.empty(), !c.struck);
}

INSTANTIATE_TEST_SUITE_P(BothFacings, FacingTest,
                         ::testing::Values(FacingCase{DIRECTION::Right, -0.8f, true},
                                           FacingCase{DIRECTION::Right, 0.8f, false},
                                           FacingCase{DIRECTION::Left, 0.8f, true},
                                           FacingCase{DIRECTION::Left, -0.8f, false}));

// The hit box reaches hitZRange / 2 (1 m) to either side of the lane; a body standing farther off in
// depth is not struck even where its side grazes the box.
TEST(HitBoxDepth, APunchLandsOnlyOnABodyWithinHalfTheHitDepth) {
  const struct {
    float depth;
    bool struck;
  } cases[] = {{0, true}, {0.9f, true}, {-0.9f, true}, {1.15f, false}, {-1.15f, false}, {1.6f, false}};
  for (const auto& c : cases) {
    Arena arena;
    arena.SpawnHero();
    SandboxTarget* target = arena.SpawnTarget({-0.8f, 0, c.depth});
    arena.Step(20);
    arena.combat().currentDirection = DIRECTION::Right;
    arena.Press("Punch");
    arena.Step(25);
    EXPECT_EQ(!target->damageTaken.empty(), c.struck) << c.depth;
  }
}

TEST(Rage, CountedHitsFillItAndTheTwentiethStartsTheBoostThatDoublesDamage) {
  Arena arena;
  arena.SpawnHero();
  SandboxTarget* target = arena.SpawnTarget({-0.8f, 0, 0});
  arena.Step(20);
  PlayerCombat& hero = arena.combat();
  const int punch = hero.PunchCombo.front().damage;
  hero.lastAttack = hero.PunchCombo.front();
  hero.lastAttack->inflictor = &arena.hero();
  hero.lastAttackDirection = DIRECTION::Right;
  // Lands 19 hits, one short of the boost, with a frame after each. Every frame drains the rage
  // once, which is why the expected value below loses 19 times the rate.
  for (int hit = 1; hit < GameConstants::numberOfHitsForBoost; ++hit) {
    hero.CheckForHit();
    arena.Step();
  }
  EXPECT_NEAR(hero.rage, 19 - 19 * GameConstants::rageDepletionRate, 0.01);
  EXPECT_FALSE(hero.isRageOn);
  // Restores what the drain took. Without this the next hit would end just below 20 and the boost
  // would not start.
  hero.rage = GameConstants::numberOfHitsForBoost - 1;
  hero.CheckForHit();
  EXPECT_TRUE(hero.isRageOn);
  EXPECT_FLOAT_EQ(hero.rage, GameConstants::numberOfHitsForBoost);
  hero.CheckForHit();
  EXPECT_EQ(target->damageTaken.back(), punch * GameConstants::boostPowerUpMultiplier);
  // The doubled damage must not be written back into the stored attack, or each further hit under
  // the boost would double it again.
  EXPECT_EQ(hero.lastAttack->damage, punch);
  arena.StepSeconds(GameConstants::boostUpTimeInSec + 0.2);
  EXPECT_FALSE(hero.isRageOn);
  EXPECT_FLOAT_EQ(hero.rage, 0);
}

TEST(Rage, DrainsByTheDepletionRateEveryPhysicsStepOutsideTheBoost) {
  Arena arena;
  arena.SpawnHero();
  arena.Step(5);
  arena.combat().rage = 10;
  // Physics steps are counted from the clock, so the test does not depend on how many of them fit
  // into a frame.
  const int64_t steps = arena.world().clock().fixedStepCount;
  arena.Step(100);
  const double taken = static_cast<double>(arena.world().clock().fixedStepCount - steps);
  EXPECT_NEAR(arena.combat().rage, 10 - taken * GameConstants::rageDepletionRate, 1e-3);
}

TEST(HitCheck, AUnitWithSeveralCollidersIsStruckOncePerAttack) {
  Arena arena;
  arena.SpawnHero();
  SandboxTarget* target = arena.SpawnTarget({-0.8f, 0, 0});
  // The child carries a second collider on the enemy layer at punch height, so one check can meet
  // the same unit twice and must still record a single hit.
  engine::GameObject* arm = engine::GameObject::Create("Arm", &target->gameObject());
  arm->layer = PhysicsLayers::kEnemy;
  arm->AddComponent<engine::BoxCollider>()->center = {0, 1.2f, 0};
  arena.Step(20);
  arena.combat().lastAttack = arena.combat().PunchCombo.front();
  arena.combat().lastAttackDirection = DIRECTION::Right;
  arena.combat().CheckForHit();
  EXPECT_EQ(target->damageTaken.size(), 1u);
}

}  // namespace
}  // namespace combat_test
