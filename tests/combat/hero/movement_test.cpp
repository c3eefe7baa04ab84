/*
 * Checks how stick and jump input turn into motion of the hero's body in a physics arena. Each
 * test spawns the hero, gives it 20 steps to settle, then sets virtual axes or presses a button
 * and reads velocity, position or unit state. Velocity is compared with a tolerance because
 * contacts and friction act within the step. World x runs against the screen, so a stick pushed
 * right gives negative x.
 */
#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/units/unit_animator.h"
#include "content/templates/projectile_content.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/input/virtual_axes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace combat_test {
namespace {

// Stick input with the world velocity and facing it must give. Full sideways stick means 3 units
// per second and full depth stick 1.5, so (-0.5, 1) becomes (1.5, -1.5). An input of 0.05 still
// moves the hero at 0.15 and turns it.
struct WalkCase {
  float h, v;
  float expectedVx, expectedVz;
  DIRECTION facing;
};

class WalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, StickMovesTheHeroAtWalkSpeedAndTurnsIt) {
  const WalkCase c = GetParam();
  Arena arena;
  arena.SpawnHero();
  arena.Step(20);
  engine::VirtualAxes::Set("Horizontal", c.h);
  engine::VirtualAxes::Set("Vertical", c.v);
  arena.Step(10);
  // The body reports its velocity after the step, less the floor's friction.
  const engine::Vector3 v = arena.hero().GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(v.x, c.expectedVx, 0.15f);
  EXPECT_NEAR(v.z, c.expectedVz, 0.15f);
  // Movement and combat each keep a direction of their own, and the two must agree.
  EXPECT_EQ(arena.movement().currentDirection, c.facing);
  EXPECT_EQ(arena.combat().currentDirection, c.facing);
  auto* animator = arena.hero().GetComponentInChildren<engine::Animator>();
  // The animator gets the intended speed, not the body's measured one, hence the much tighter
  // tolerance: for (1.5, -1.5) it is about 2.12.
  EXPECT_NEAR(animator->GetFloat("MovementSpeed"), std::hypot(c.expectedVx, c.expectedVz), 1e-3f);
}

// Screen right is world -x; up on the stick is away from the camera (-z).
INSTANTIATE_TEST_SUITE_P(Axes, WalkTest,
                         ::testing::Values(WalkCase{1, 0, -3, 0, DIRECTION::Right},
                                           WalkCase{-1, 0, 3, 0, DIRECTION::Left},
                                           WalkCase{-0.5f, 1, 1.5f, -1.5f, DIRECTION::Left},
                                           WalkCase{0.05f, 0, -0.15f, 0, DIRECTION::Right}));

TEST(Jump, RisesOnTheDefaultArcAndLandsOnceWithOneDust) {
  Arena arena;
  arena.SpawnHero();
  arena.Step(20);
  // Counted beforehand, so dust already present at the start does not spoil the check for exactly
  // one more.
  const int dustBefore = arena.Count(std::string(content::kDustLandTemplate) + "(Clone)");
  arena.Press("Jump");
  float apex = 0;
  double landedAt = -1;
  const double start = engine::Time::GameTime();
  for (int i = 0; i < 150 && landedAt < 0; ++i) {
    arena.Step();
    apex = std::max(apex, arena.hero().transform().position().y);
    // The first three steps are ignored, so a LAND state seen right at take-off does not end the
    // loop. If no landing comes, landedAt stays -1 and fails the lower bound.
    if (i > 2 && arena.hero().GetComponent<UnitState>()->currentState == UNITSTATE::LAND)
      landedAt = engine::Time::GameTime() - start;
  }
  // JumpForce 8 against gravity 9.81 and the extra 0.3 per step on the way down.
  EXPECT_NEAR(apex, 8.0f * 8.0f / (2 * 9.81f), 0.25f);
  // Rising takes 8 / 9.81, about 0.82 s. Falling 3.26 with 0.3 extra per 0.02 s step, about 24.8
  // in total, takes about 0.51 s, so the landing is near 1.33 s. Without the extra pull it would
  // be 1.63 s and miss the upper bound.
  EXPECT_GT(landedAt, 1.1);
  EXPECT_LT(landedAt, 1.6);
  EXPECT_EQ(arena.Count(std::string(content::kDustLandTemplate) + "(Clone)"), dustBefore + 1);
  arena.Step(10);
  EXPECT_EQ(arena.hero().GetComponent<UnitState>()->currentState, UNITSTATE::IDLE);
}

TEST(Jump, AirControlIsLimitedToAirMaxSpeed) {
  Arena arena;
  arena.SpawnHero();
  arena.Step(20);
  arena.Press("Jump");
  arena.Step(3);
  engine::VirtualAxes::Set("Horizontal", 1);
  float previous = arena.hero().GetComponent<engine::Rigidbody>()->velocity().x;
  arena.Step();
  const float next = arena.hero().GetComponent<engine::Rigidbody>()->velocity().x;
  // One step in the air changes the speed by 9 * 0.02 = 0.18. Twenty more would pass 3 if nothing
  // capped it, so the check after them proves the limit.
  EXPECT_NEAR(next - previous, -9 * 0.02f, 0.02f);
  arena.Step(20);
  EXPECT_NEAR(arena.hero().GetComponent<engine::Rigidbody>()->velocity().x, -3, 0.05f);
  EXPECT_NEAR(arena.hero().GetComponent<engine::Rigidbody>()->velocity().z, 0, 1e-4f);
}

TEST(GroundMove, StaysFrozenWhileAnAttackOccupiesTheHero) {
  Arena arena;
  arena.SpawnHero();
  arena.Step(20);
  arena.combat().targetHit = true;  // a hit landed earlier, so the chain window holds
  arena.Press("Punch");
  engine::VirtualAxes::Set("Horizontal", 1);
  const float x0 = arena.hero().transform().position().x;
  const DamageObject& punch = *arena.combat().lastAttack;
  // Stops 0.1 s before the chain window closes, with the stick held all along.
  arena.StepSeconds(punch.duration + punch.comboResetTime - 0.1);
  EXPECT_NEAR(arena.hero().transform().position().x, x0, 0.05f);
  // About 0.4 s of this is free walking, up to 1.2 units at full speed, so half a unit leaves room
  // for getting started.
  arena.StepSeconds(0.5);
  EXPECT_LT(arena.hero().transform().position().x, x0 - 0.5f);
}

}  // namespace
}  // namespace combat_test
