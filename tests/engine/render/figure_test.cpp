#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/game_object.h"
#include "engine/render/figure_renderer.h"
#include "support/test_world.h"

using engine::FigureMotion;
using engine::FigurePose;
using testing_support::TestWorld;

namespace {

constexpr FigureMotion kAllMotions[] = {FigureMotion::Idle,  FigureMotion::Walk,        FigureMotion::Run,
                                        FigureMotion::Jump,  FigureMotion::Punch,       FigureMotion::Kick,
                                        FigureMotion::Hit,   FigureMotion::KnockedDown, FigureMotion::Grab,
                                        FigureMotion::Throw, FigureMotion::WeaponSwing, FigureMotion::Death};

float Difference(const FigurePose& a, const FigurePose& b) {
  const float* x = &a.lift;
  const float* y = &b.lift;
  float sum = 0;
  for (size_t i = 0; i < sizeof(FigurePose) / sizeof(float); ++i) sum += std::fabs(x[i] - y[i]);
  return sum;
}

TEST(FigurePoses, FollowTheAnimationStateByName) {
  const std::pair<const char*, FigureMotion> cases[] = {
      {"Idle", FigureMotion::Idle},    {"Walk", FigureMotion::Walk},
      {"Run", FigureMotion::Run},      {"JumpUp", FigureMotion::Jump},
      {"Falling", FigureMotion::Jump}, {"Punch1", FigureMotion::Punch},
      {"Kick2", FigureMotion::Kick},   {"JumpKick", FigureMotion::Kick},
      {"Hit1", FigureMotion::Hit},     {"KnockDown_Up", FigureMotion::KnockedDown},
      {"Grabbed", FigureMotion::Grab}, {"GrabKick1", FigureMotion::Grab},
      {"Throw", FigureMotion::Throw},  {"SwingWeapon", FigureMotion::WeaponSwing},
      {"Death", FigureMotion::Death},  {"StandUp", FigureMotion::Idle},
      {"", FigureMotion::Idle},
  };
  for (const auto& [state, motion] : cases) EXPECT_EQ(FigurePose::MotionFor(state), motion) << state;
}

TEST(FigurePoses, DifferBetweenEveryPairOfMotions) {
  for (float t : {0.25f, 0.5f})
    for (FigureMotion a : kAllMotions)
      for (FigureMotion b : kAllMotions)
        if (a != b) {
          EXPECT_GT(Difference(FigurePose::Of(a, t), FigurePose::Of(b, t)), 5.0f)
              << static_cast<int>(a) << " vs " << static_cast<int>(b) << " at " << t;
        }
}

TEST(FigurePoses, MoveOverNormalisedTimeAndLoopOnlyTheCycles) {
  for (FigureMotion m : kAllMotions)
    EXPECT_GT(Difference(FigurePose::Of(m, 0.2f), FigurePose::Of(m, 0.45f)), 2.0f) << static_cast<int>(m);
  EXPECT_NEAR(Difference(FigurePose::Of(FigureMotion::Walk, 0.3f), FigurePose::Of(FigureMotion::Walk, 2.3f)),
              0, 1e-3f);
  EXPECT_EQ(Difference(FigurePose::Of(FigureMotion::Death, 1.0f), FigurePose::Of(FigureMotion::Death, 3.0f)),
            0.0f)
      << "a one-shot motion holds its last pose";
}

struct FigureParts {
  std::vector<engine::DrawPart> parts;
  float Highest() const {
    float top = -1e9f;
    for (const auto& p : parts) top = std::fmax(top, p.model.GetColumn3(3).y);
    return top;
  }
  // The part reaching farthest along +z (the figure's front).
  float Reach() const {
    float reach = -1e9f;
    for (const auto& p : parts) reach = std::fmax(reach, p.model.GetColumn3(3).z);
    return reach;
  }
};

FigureParts PartsOf(engine::FigureRenderer& figure, const char* state, float t) {
  figure.poseState = state;
  figure.poseTime = t;
  FigureParts out;
  figure.CollectParts(out.parts);
  return out;
}

TEST(FigureRenderers, PoseTheirBodyPartsAsTheStateSays) {
  TestWorld t;
  auto* figure = engine::GameObject::Create("Hero")->AddComponent<engine::FigureRenderer>();
  const FigureParts idle = PartsOf(*figure, "Idle", 0);
  EXPECT_NEAR(idle.Highest(), 1.75f, 0.1f) << "about 1.8 m tall at scale 1";
  EXPECT_GT(PartsOf(*figure, "Punch1", 0.55f).Reach(), idle.Reach() + 0.3f) << "a punch reaches forward";
  EXPECT_GT(PartsOf(*figure, "Kick1", 0.5f).Reach(), idle.Reach() + 0.3f) << "a kick reaches forward";
  EXPECT_LT(PartsOf(*figure, "KnockDown_Down", 1).Highest(), 0.6f) << "knocked down lies on the floor";
  EXPECT_LT(PartsOf(*figure, "Death", 1).Highest(), 0.6f);

  figure->transform().SetPosition({4, 0, 0});
  figure->scale = 2;
  const FigureParts moved = PartsOf(*figure, "Idle", 0);
  EXPECT_NEAR(moved.Highest(), idle.Highest() * 2, 0.01f);
  EXPECT_NEAR(moved.parts[0].model.GetColumn3(3).x, 4.0f, 1e-4f);
}

TEST(FigureRenderers, WearTheirCostumeTintedByTheirMaterial) {
  TestWorld t;
  auto* figure = engine::GameObject::Create("Hero")->AddComponent<engine::FigureRenderer>();
  figure->costume.shirt = {0, 0, 1, 1};
  figure->costume.hair = {1, 1, 0, 1};
  std::vector<engine::DrawPart> parts;
  figure->CollectParts(parts);
  auto count = [&](engine::Color c) {
    return std::count_if(parts.begin(), parts.end(), [&](const engine::DrawPart& p) { return p.color == c; });
  };
  EXPECT_GE(count({0, 0, 1, 1}), 3) << "torso and both upper arms";
  EXPECT_EQ(count({1, 1, 0, 1}), 1);

  figure->material().color = {1, 0.5f, 1, 1};
  figure->material().SetShader("SelfLit");
  parts.clear();
  figure->CollectParts(parts);
  EXPECT_EQ(count({1, 0.5f, 0, 1}), 1) << "the hair is tinted";
  for (const auto& p : parts) EXPECT_EQ(p.look, engine::MaterialLook::SelfLit);
}

}  // namespace
