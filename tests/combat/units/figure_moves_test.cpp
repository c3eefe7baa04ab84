/*
 * Checks that animation state names lead to the right figure moves and that those moves pose the
 * body as expected. A state name goes through MoveFor to a move, whose name the engine uses to
 * look up a pose at a given time. The tests follow that path in stages: the name mapping alone,
 * then the pose values, then the placed body parts of a drawn figure. Tests that need poses first
 * create a MovesWorld, because the moves reach the engine with the registered content.
 */
#include "combat/units/figure_moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/render/figure_renderer.h"
#include "support/test_world.h"

using engine::FigurePose;
using testing_support::TestWorld;

namespace combat_test {
namespace {

// Sums the absolute differences of all pose values, so values that are 2 and 3 apart give 5. It
// walks the pose as a run of floats from lift onwards, which requires lift to stay the first
// member and every member to be a float.
float Difference(const FigurePose& a, const FigurePose& b) {
  const float* x = &a.lift;
  const float* y = &b.lift;
  float sum = 0;
  for (size_t i = 0; i < sizeof(FigurePose) / sizeof(float); ++i) sum += std::fabs(x[i] - y[i]);
  return sum;
}

// The pose the engine draws for a move, once the game has handed its moves over.
FigurePose Pose(FigureMove move, float t) { return engine::FigurePoses::Of(FigureMoves::Name(move), t); }

// A world with the game's content registered, as the game registers it at boot.
struct MovesWorld {
  TestWorld t;
  // The member t is built before this body runs, so the content is registered into an existing
  // world.
  MovesWorld() { EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty()); }
};

// Several states share one move, and similar names can part ways: GroundHit lies while GroundPunch
// punches. An empty state name falls back to Idle.
TEST(FigureMoves, FollowTheAnimationStateByName) {
  const std::pair<const char*, FigureMove> cases[] = {
      {"Idle", FigureMove::Idle},    {"Walk", FigureMove::Walk},
      {"Run", FigureMove::Run},      {"JumpUp", FigureMove::Jump},
      {"Falling", FigureMove::Jump}, {"Punch1", FigureMove::Punch},
      {"Kick2", FigureMove::Kick},   {"JumpKick", FigureMove::Kick},
      {"Hit1", FigureMove::Hit},     {"KnockDown_Up", FigureMove::KnockedDown},
      {"Grabbed", FigureMove::Grab}, {"GrabKick1", FigureMove::Grab},
      {"Throw", FigureMove::Throw},  {"SwingWeapon", FigureMove::WeaponSwing},
      {"Death", FigureMove::Death},  {"StandUp", FigureMove::StandUp},
      {"KnockDown_Down", FigureMove::Lying}, {"KnockDown_End", FigureMove::Lying},
      {"GroundHit", FigureMove::Lying},      {"GroundPunch", FigureMove::Punch},
      {"", FigureMove::Idle},
  };
  for (const auto& [state, move] : cases) EXPECT_EQ(FigureMoves::MoveFor(state), move) << state;
}

TEST(FigureMoves, AreAllHandedToTheEngineAndDifferBetweenEveryPair) {
  MovesWorld w;
  for (FigureMove m : FigureMoves::kAll)
    EXPECT_TRUE(engine::FigurePoses::Exists(FigureMoves::Name(m))) << FigureMoves::Name(m);
  // Two moments are compared, so two moves that merely start differently but meet halfway would
  // fail.
  for (float t : {0.25f, 0.5f})
    for (FigureMove a : FigureMoves::kAll)
      for (FigureMove b : FigureMoves::kAll)
        if (a != b) {
          EXPECT_GT(Difference(Pose(a, t), Pose(b, t)), 5.0f)
              << FigureMoves::Name(a) << " vs " << FigureMoves::Name(b) << " at " << t;
        }
}

TEST(FigureMoves, MoveOverNormalisedTimeAndLoopOnlyTheCycles) {
  MovesWorld w;
  for (FigureMove m : FigureMoves::kAll)
    EXPECT_GT(Difference(Pose(m, 0.2f), Pose(m, 0.45f)), 2.0f) << FigureMoves::Name(m);
  // 0.3 and 2.3 are two whole cycles apart, so a looping walk shows the same pose up to rounding.
  // Death is held at its end instead, so times 1 and 3 must match exactly.
  EXPECT_NEAR(Difference(Pose(FigureMove::Walk, 0.3f), Pose(FigureMove::Walk, 2.3f)), 0, 1e-3f);
  EXPECT_EQ(Difference(Pose(FigureMove::Death, 1.0f), Pose(FigureMove::Death, 3.0f)), 0.0f)
      << "a one-shot move holds its last pose";
}

// Measures by the origin of each part, not its outer surface, which is why a figure about 1.8 m
// tall gives roughly 1.75. With no parts the results stay at -1e9.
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

// Leaves the figure in the requested pose but returns the parts by value, so an earlier result
// such as idle stays valid for comparison.
FigureParts PartsOf(engine::FigureRenderer& figure, const char* state, float t) {
  figure.pose = FigureMoves::Name(FigureMoves::MoveFor(state));
  figure.poseTime = t;
  FigureParts out;
  figure.CollectParts(out.parts);
  return out;
}

TEST(FigureMoves, PoseTheFiguresBodyPartsAsTheStateSays) {
  MovesWorld w;
  auto* figure = engine::GameObject::Create("Hero")->AddComponent<engine::FigureRenderer>();
  const FigureParts idle = PartsOf(*figure, "Idle", 0);
  EXPECT_NEAR(idle.Highest(), 1.75f, 0.1f) << "about 1.8 m tall at scale 1";
  EXPECT_GT(PartsOf(*figure, "Punch1", 0.55f).Reach(), idle.Reach() + 0.3f) << "a punch reaches forward";
  EXPECT_GT(PartsOf(*figure, "Kick1", 0.5f).Reach(), idle.Reach() + 0.3f) << "a kick reaches forward";
  EXPECT_LT(PartsOf(*figure, "KnockDown_Down", 1).Highest(), 0.6f) << "knocked down lies on the floor";
  EXPECT_LT(PartsOf(*figure, "Death", 1).Highest(), 0.6f);
  for (float t : {0.0f, 0.5f, 1.0f})
    EXPECT_LT(PartsOf(*figure, "KnockDown_End", t).Highest(), 0.6f) << "a landed unit lies from the start, at " << t;
  EXPECT_LT(PartsOf(*figure, "StandUp", 0).Highest(), 0.6f) << "getting up starts from the floor";
  EXPECT_NEAR(PartsOf(*figure, "StandUp", 1).Highest(), idle.Highest(), 0.1f) << "and ends standing";

  figure->transform().SetPosition({4, 0, 0});
  figure->scale = 2;
  const FigureParts moved = PartsOf(*figure, "Idle", 0);
  // The figure stands at height 0, so doubling the scale doubles the highest point, from about
  // 1.75 to 3.5, while the move to x = 4 leaves it alone.
  EXPECT_NEAR(moved.Highest(), idle.Highest() * 2, 0.01f);
  EXPECT_NEAR(moved.parts[0].model.GetColumn3(3).x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace combat_test
