/*
 * Runs the camera rig, the shakes and the time scale changes through simulated frames and checks
 * positions and scales after given spans. The follow, lock, shake and slow-motion cases share
 * MakeRig(), which puts the tagged main camera under the moving rig: following moves the parent, a
 * shake moves the child's local position. The time cases all set and read the one scale in
 * engine::Time, so there it matters who wrote it last.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/camera/camera_follow.h"
#include "combat/camera/time_scale_change.h"
#include "engine/core/clock.h"

namespace combat_test {
namespace {

struct Rig {
  CameraFollow* follow;
  engine::GameObject* camera;
};

Rig MakeRig() {
  engine::GameObject* rig = engine::GameObject::Create("GameCamera");
  auto* follow = rig->AddComponent<CameraFollow>();
  // Screen right is falling x, so the left limit is the larger number: the rig follows freely
  // between x 5 and x -20.
  follow->MinLeft = 5;
  follow->MaxRight = -20;
  engine::GameObject* camera = engine::GameObject::Create("Main Camera", rig);
  camera->tag = engine::Camera::kMainCameraTag;
  camera->transform().SetLocalPosition({0, 1.1f, 0});
  camera->AddComponent<engine::Camera>();
  return {follow, camera};
}

TEST(CameraFollow, SnapsOnItsFirstFrameThenDampsAndStaysWithinTheLimits) {
  Arena arena;
  arena.SpawnHero({-3, 0, 0});
  Rig rig = MakeRig();
  arena.Step();
  const engine::Vector3 first = rig.follow->transform().position();
  EXPECT_NEAR(first.x, -3, 0.05f);
  EXPECT_NEAR(first.y, 2, 0.05f);
  EXPECT_NEAR(first.z, 10, 1e-4f);
  const engine::Quaternion q = rig.follow->transform().rotation();
  // q and -q are the same rotation, hence the absolute values. They describe a half turn about y
  // with a tilt of about 3.8 degrees, 2 * asin(0.03331).
  EXPECT_NEAR(std::fabs(q.y), 0.99944f, 1e-4f);
  EXPECT_NEAR(std::fabs(q.z), 0.03331f, 1e-4f);
  arena.hero().transform().SetPosition({-5.5f, 0, 0});
  arena.Step();
  const float damped = rig.follow->transform().position().x;
  EXPECT_LT(damped, -3);
  EXPECT_GT(damped, -4);
  // Past a limit the rig stops there, and goes on only as far as keeps the hero in frame.
  const struct {
    float hero, rig;
  } limits[] = {{-22, -20}, {-60, -57}, {6.5f, 5}, {40, 37}};
  // Past a limit the hero may be at most 3 away from the rig. For a hero at -22, -22 + 3 = -19 is
  // still inside the limits, so the rig rests at -20; for one at -60 it has to go on to -57. The 5
  // s let the damping settle.
  for (const auto& c : limits) {
    arena.hero().transform().SetPosition({c.hero, 0, 0});
    arena.StepSeconds(5);
    EXPECT_NEAR(rig.follow->transform().position().x, c.rig, 1e-3f) << c.hero;
  }
}

TEST(CameraFollow, ALockGlidesToItsPointInTwoSecondsAndNeverFollowsAgain) {
  Arena arena;
  arena.SpawnHero();
  Rig rig = MakeRig();
  arena.Step();
  rig.follow->LockCamera({-8, 3, 10});
  arena.StepSeconds(1);
  // Half of the two seconds covers half of the way from x 0 to x -8.
  EXPECT_NEAR(rig.follow->transform().position().x, -4, 0.2f);
  arena.StepSeconds(1.1);
  EXPECT_NEAR(rig.follow->transform().position().x, -8, 1e-4f);
  arena.hero().transform().SetPosition({3, 0, 0});
  arena.StepSeconds(1);
  EXPECT_NEAR(rig.follow->transform().position().x, -8, 1e-4f);
}

TEST(CamShake, AShakeMovesTheCameraAndDecaysBackToItsRestPosition) {
  Arena arena;
  Rig rig = MakeRig();
  auto* shake = rig.camera->AddComponent<CamShake>();
  shake->camShakeX = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  shake->camShakeY = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  arena.Step();
  CamShake::ShakeMain(0.8f);
  const engine::Vector3 rest{0, 1.1f, 0};
  EXPECT_GT((rig.camera->transform().localPosition() - rest).magnitude(), 0.5f);
  float previous = 10;
  for (int i = 0; i < 15; ++i) {
    arena.Step();
    const float off = (rig.camera->transform().localPosition() - rest).magnitude();
    EXPECT_LE(off, previous + 1e-5f);
    previous = off;
  }
  EXPECT_EQ(rig.camera->transform().localPosition(), rest);
}

TEST(SlowMotion, RestartingKeepsOneSlowMotionThatEndsOnRealTimeAndGivesBackTheScale) {
  Arena arena;
  Rig rig = MakeRig();
  auto* slow = rig.camera->AddComponent<CamSlowMotionDelay>();
  arena.Step();
  engine::Time::SetTimeScale(0.6f);  // the level-start slow motion
  slow->StartSlowMotionDelay(0.2f);
  arena.StepSeconds(0.1);
  slow->StartSlowMotionDelay(0.2f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  // The restart at 0.1 s moves the end from 0.2 s to 0.3 s: at 0.25 s the slow scale still holds,
  // at 0.35 s it is over. The second start already finds 0.2 in force, yet 0.6 must come back.
  arena.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  arena.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.6f);
}

struct ScaleCase {
  float before;     // the scale in force when the change begins
  float meanwhile;  // what someone else sets during the change; negative for nobody
  float after;
};
class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleTest, AChangeGivesBackWhatItFoundOnlyWhenNobodyChangedTheScaleSince) {
  const ScaleCase c = GetParam();
  testing_support::TestWorld t;
  engine::Time::SetTimeScale(c.before);
  TimeScaleChange change;
  change.Begin(0.1f);
  if (c.meanwhile >= 0) engine::Time::SetTimeScale(c.meanwhile);
  // With 1 before and 0 written meanwhile, End() finds a scale other than the 0.1 of Begin() and
  // leaves it, so a pause survives.
  change.End();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Rules, TimeScaleTest,
                         ::testing::Values(ScaleCase{1, -1, 1}, ScaleCase{0.6f, -1, 0.6f},
                                           ScaleCase{1, 0, 0},   // paused meanwhile: stays paused
                                           ScaleCase{0, -1, 0},  // paused before: never changed
                                           ScaleCase{1, 0.6f, 0.6f}));

TEST(HitPause, ACountedSlowHitPausesAndRestoresTheScaleItFound) {
  Arena arena;
  arena.SpawnHero();
  arena.SpawnTarget({-0.8f, 0, 0});
  arena.Step(20);
  engine::Time::SetTimeScale(0.6f);
  PlayerCombat& hero = arena.combat();
  // CheckForHit() is called directly, without a punch being thrown, so the attack, its inflictor
  // and its direction are filled in by hand. The target at x -0.8 lies to the right.
  hero.lastAttack = hero.PunchCombo.back();  // the chain's last step is a knock-down slow hit
  hero.lastAttack->inflictor = &arena.hero();
  hero.lastAttackDirection = DIRECTION::Right;
  hero.CheckForHit();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.055f);
  // The pause ends between 0.3 s and 0.45 s; counted in scaled time, even 0.45 s would come to
  // only about 0.025 s.
  arena.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.055f);
  arena.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.6f);
}

}  // namespace
}  // namespace combat_test
