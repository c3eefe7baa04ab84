/*
 * Checks a camera shake that its caller sets off by itself, and the link between GameManager and
 * the hero. Both work through shared state: the shake through the static duration and amount of
 * CameraShake, the level through a player handle that must be filled in whichever of the two
 * objects comes first.
 */
#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/camera/camera_shake.h"
#include "combat/camera/camera_shake_caller.h"
#include "core/flow/game_manager.h"

namespace combat_test {
namespace {

TEST(CameraShake, AShortShakeJittersTheCameraWithinItsAmountThenRestsAtTheStart) {
  testing_support::TestWorld t;
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  engine::GameObject* cam = engine::GameObject::Create("Camera", rig);
  cam->transform().SetLocalPosition({0, 1.1f, 0});
  cam->AddComponent<CameraShake>();
  engine::GameObject::Create("Impact")->AddComponent<CameraShakeCaller>();
  t.Step(1, 0.02f);
  const engine::Vector3 rest{0, 1.1f, 0};
  float largest = 0;
  // The jitter of a single frame can fall close to zero, so the largest of three offsets is taken
  // as proof of movement.
  for (int frame = 0; frame < 3; ++frame) {
    t.Step(1, 0.02f);
    largest = std::max(largest, (cam->transform().localPosition() - rest).magnitude());
  }
  EXPECT_GT(largest, 0);
  EXPECT_LE(largest, 0.1f + 1e-5f);
  t.StepSeconds(0.2, 0.02f);
  EXPECT_EQ(CameraShake::shakeDuration.Get(), 0);
  EXPECT_EQ(CameraShake::shakeAmount.Get(), 0);
  EXPECT_EQ(cam->transform().localPosition(), rest);
}

class LevelPlayerTest : public ::testing::TestWithParam<bool> {};

TEST_P(LevelPlayerTest, TheHeroBecomesTheLevelsPlayerWhicheverIsCreatedFirst) {
  Arena arena;
  GameManager* level = nullptr;
  if (GetParam()) level = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  arena.SpawnHero();
  if (!GetParam()) level = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  arena.Step();
  ASSERT_TRUE(level->player);
  EXPECT_EQ(level->player.Get(), &arena.combat());
  engine::Destroy(&arena.hero());
  arena.Step();
  // The handle itself must turn false after the hero is destroyed; nothing in the test clears it.
  EXPECT_FALSE(level->player) << "a removed hero reads as absent";
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, LevelPlayerTest, ::testing::Bool());

}  // namespace
}  // namespace combat_test
