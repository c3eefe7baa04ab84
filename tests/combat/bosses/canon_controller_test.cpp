#include <gtest/gtest.h>

#include <cmath>

#include "combat/bosses/canon_controller.h"

namespace {

using engine::Vector3;
constexpr float kGravity = 9.81f;

// Where a body launched from `from` with velocity v is when it has covered the flat distance to `to`.
Vector3 AtTargetDistance(Vector3 from, Vector3 to, Vector3 v) {
  const float d = std::hypot(to.x - from.x, to.z - from.z);
  const float t = d / std::hypot(v.x, v.z);
  return {from.x + v.x * t, from.y + v.y * t - kGravity * t * t / 2, from.z + v.z * t};
}

TEST(CanonController, ALaunchLandsAtTheTargetForEveryDistanceAndHeight) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  const Case cases[] = {
      {{0, 1, 0}, {-6, 0, 0}, 45},       // down to a landing point ahead
      {{0, 0, 0}, {4, 0, 3}, 60},        // level, across the depth too
      {{0, 0, 0}, {-10, 3, 1}, 45},      // up onto a ledge
      {{-180, 2, 0}, {-174, 0, 0}, 30},  // a low, long throw down
      {{0, 0, 0}, {0.5f, 0, 0}, 80},     // nearly straight up, a short hop
  };
  for (const Case& c : cases) {
    const auto v = CanonController::LaunchVelocity(c.from, c.to, c.angle, kGravity);
    ASSERT_TRUE(v) << c.to.x << ", " << c.to.y;
    const Vector3 landed = AtTargetDistance(c.from, c.to, *v);
    EXPECT_NEAR(landed.x, c.to.x, 1e-3f);
    EXPECT_NEAR(landed.y, c.to.y, 1e-3f);
    EXPECT_NEAR(landed.z, c.to.z, 1e-3f);
    const float elevation = std::atan2(v->y, std::hypot(v->x, v->z)) * 180 / 3.14159265f;
    EXPECT_NEAR(elevation, c.angle, 1e-2f);
  }
}

TEST(CanonController, AShotThatCannotBeMadeGivesNoVelocity) {
  struct Case {
    const char* what;
    Vector3 to;
    float angle, gravity;
  };
  const Case cases[] = {
      {"target straight above", {0, 5, 0}, 45, kGravity},
      {"target where the launcher is", {0, 0, 0}, 45, kGravity},
      {"too high for the elevation", {-2, 3, 0}, 45, kGravity},
      {"flat launch", {-5, 0, 0}, 0, kGravity},
      {"vertical launch", {-5, 0, 0}, 90, kGravity},
      {"no gravity", {-5, 0, 0}, 45, 0},
      {"not a number", {std::nanf(""), 0, 0}, 45, kGravity},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(CanonController::LaunchVelocity({0, 0, 0}, c.to, c.angle, c.gravity)) << c.what;
}

}  // namespace
