/*
 * Registers named motions, samples them over time and checks the body parts a FigureRenderer makes
 * from a pose, a costume and a material. A motion is a function from time to FigurePose plus a
 * looping flag, and a figure finds it through its pose name and poseTime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/figure_renderer.h"
#include "support/test_world.h"

using engine::FigurePose;
using engine::FigurePoses;
using testing_support::TestWorld;

namespace {

// Walks both poses as a run of floats beginning at lift and sums the absolute differences, so 0
// means equal in each value. This relies on lift being the first field and on FigurePose holding
// nothing but floats; a field of another type would break it.
float Difference(const FigurePose& a, const FigurePose& b) {
  const float* x = &a.lift;
  const float* y = &b.lift;
  float sum = 0;
  for (size_t i = 0; i < sizeof(FigurePose) / sizeof(float); ++i) sum += std::fabs(x[i] - y[i]);
  return sum;
}

TEST(FigurePoses, ShowTheNamedMotionsGivenToThemOverNormalisedTime) {
  TestWorld t;
  // Has to come before the Register calls below, while the name is still unknown.
  EXPECT_EQ(Difference(FigurePoses::Of("Wave", 0.5f), FigurePose{}), 0.0f) << "no motion before one is given";
  FigurePoses::Register("Wave", {[](float time) {
                                   FigurePose p;
                                   p.shoulder[1] = 180 * time;
                                   return p;
                                 },
                                 true});
  FigurePoses::Register("Bow", {[](float time) {
                                  FigurePose p;
                                  p.lean = 90 * time;
                                  return p;
                                },
                                false});
  EXPECT_TRUE(FigurePoses::Exists("Wave"));
  EXPECT_FALSE(FigurePoses::Exists("Dance"));
  // Wave is registered first, so this also checks that the names come back sorted.
  EXPECT_EQ(FigurePoses::Names(), (std::vector<std::string>{"Bow", "Wave"}));
  EXPECT_FLOAT_EQ(FigurePoses::Of("Wave", 0.25f).shoulder[1], 45);
  // Time 2.25 wraps to 0.25, and 180 * 0.25 = 45. The one-shot Bow is clamped instead: 3 becomes 1
  // and gives 90 degrees, -1 becomes 0.
  EXPECT_NEAR(FigurePoses::Of("Wave", 2.25f).shoulder[1], 45, 1e-3f) << "a looping motion wraps its time";
  EXPECT_FLOAT_EQ(FigurePoses::Of("Bow", 3).lean, 90) << "a one-shot motion holds its last pose";
  EXPECT_FLOAT_EQ(FigurePoses::Of("Bow", -1).lean, 0);
  EXPECT_EQ(Difference(FigurePoses::Of("Dance", 0.5f), FigurePose{}), 0.0f)
      << "an unknown name is the rest pose";

  auto* figure = engine::GameObject::Create("Figure")->AddComponent<engine::FigureRenderer>();
  EXPECT_EQ(Difference(figure->CurrentPose(), FigurePose{}), 0.0f) << "a figure starts at rest";
  std::vector<engine::DrawPart> rest;
  figure->CollectParts(rest);
  figure->pose = "Bow";
  figure->poseTime = 1;
  EXPECT_FLOAT_EQ(figure->CurrentPose().lean, 90);
  std::vector<engine::DrawPart> bowed;
  figure->CollectParts(bowed);
  // Equal counts let the same index stand for the same body part in both lists; part 0 is the
  // torso.
  ASSERT_EQ(bowed.size(), rest.size());
  EXPECT_LT(bowed[0].model.GetColumn3(3).y, rest[0].model.GetColumn3(3).y - 0.1f) << "the torso bends over";
}

TEST(FigureRenderers, WearTheirCostumeTintedByTheirMaterial) {
  TestWorld t;
  auto* figure = engine::GameObject::Create("Hero")->AddComponent<engine::FigureRenderer>();
  figure->costume.shirt = {0, 0, 1, 1};
  figure->costume.hair = {1, 1, 0, 1};
  std::vector<engine::DrawPart> parts;
  figure->CollectParts(parts);
  // Captures parts by reference, so the same counter works on the list as refilled further down.
  auto count = [&](engine::Color c) {
    return std::count_if(parts.begin(), parts.end(), [&](const engine::DrawPart& p) { return p.color == c; });
  };
  EXPECT_GE(count({0, 0, 1, 1}), 3) << "torso and both upper arms";
  EXPECT_EQ(count({1, 1, 0, 1}), 1);

  figure->material().color = {1, 0.5f, 1, 1};
  figure->material().SetShader("SelfLit");
  parts.clear();
  figure->CollectParts(parts);
  // The tint multiplies channel by channel: hair (1, 1, 0) times (1, 0.5, 1) gives (1, 0.5, 0).
  EXPECT_EQ(count({1, 0.5f, 0, 1}), 1) << "the hair is tinted";
  for (const auto& p : parts) EXPECT_EQ(p.look, engine::MaterialLook::SelfLit);
}

}  // namespace
