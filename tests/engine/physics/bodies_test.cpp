#include <gtest/gtest.h>

#include "physics_scene.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;
using physics_testing::kStep;
using physics_testing::PhysicsScene;

namespace {

TEST(Bodies, BallFallsUnderGravityAndComesToRestOnTheFloor) {
  PhysicsScene s;
  s.Floor();
  Rigidbody* ball = s.Ball("ball", {0, 3, 0});
  s.Steps(10);
  EXPECT_LT(ball->velocity().y, -1.5f);
  EXPECT_LT(ball->transform().position().y, 3.0f);
  s.Steps(150);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
}

}  // namespace
