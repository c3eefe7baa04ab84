/*
 * Compares AnimationCurve with values worked out by hand and checks that keys stay sorted by time
 * however they are given.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

struct CurveCase {
  const char* what;
  AnimationCurve curve;
  std::vector<std::pair<float, float>> samples;  // t, expected value
};

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutsideTheKeys) {
  // A key lists time, value, in-tangent and out-tangent. The last case passes its keys out of
  // order, so they must be sorted before a segment is chosen: t = 1.5 lies halfway from (1, 2) to
  // (2, 4), and tangents 2 and -2 add 0.25 each to the midpoint 3, giving 3.5.
  const std::vector<CurveCase> cases = {
      {"empty", AnimationCurve(), {{-1, 0}, {3, 0}}},
      {"single key", AnimationCurve({{0.5f, 2, 9, 9}}), {{0, 2}, {1, 2}}},
      {"linear", AnimationCurve::Linear(0, 1, 2, 3), {{-1, 1}, {0.5f, 1.5f}, {1, 2}, {2, 3}, {5, 3}}},
      {"ease in and out",
       AnimationCurve::EaseInOut(0, 0, 1, 1),
       {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}}},
      {"constant", AnimationCurve::Constant(0, 1, 0.7f), {{0, 0.7f}, {0.3f, 0.7f}, {2, 0.7f}}},
      // Flat ends with a rising out-tangent: a bump of tangent x span x (s^3 - 2s^2 + s).
      {"tangents shape the segment",
       AnimationCurve({{0, 0, 0, 2}, {2, 0, 0, 0}}),
       {{1, 0.5f}, {0.5f, 0.5625f}}},
      {"three keys pick the right segment",
       AnimationCurve({{2, 4, -2, -2}, {0, 0, 0, 2}, {1, 2, 2, 2}}),
       {{0.5f, 1}, {1, 2}, {1.5f, 3.5f}, {1.75f, 4.0625f}}},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [t, expected] : c.samples) EXPECT_NEAR(c.curve.Evaluate(t), expected, 1e-5f) << "t = " << t;
  }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve;
  // The result is the index where the key landed: time 0 goes ahead of time 1 and gets 0, then 0.5
  // fits between them and gets 1.
  EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 5, 0, 0}), 1);
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.keys()[2].value, 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
}

}  // namespace
