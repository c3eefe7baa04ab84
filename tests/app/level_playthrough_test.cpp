#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/playtest_runner.h"

namespace {

using playtest::LevelChoice;
using playtest::PlaytestOptions;
using playtest::PlaytestRunner;
using playtest::ShippedLevels;

// One play per level file, so that each level is a test of its own and the levels play side by side.
class LevelPlaythroughs : public testing::TestWithParam<LevelChoice> {};

// The scripted player plays the level on a fresh save, from the start-up through the level load to
// the level's win; the win is saved with its stars and opens the next level. The run ends once the
// level is settled, so a lost level shows as the hero down.
TEST_P(LevelPlaythroughs, TheScriptedPlayerWinsTheLevelFromTheStartToItsSavedStars) {
  const LevelChoice& level = GetParam();
  PlaytestOptions options;
  options.level = level;
  options.player = true;
  options.screenshots = false;
  options.game.frames = 30 * 900;  // fifteen minutes of play at most: a boss fight is long
  PlaytestRunner runner(options);
  app::LoopStats stats;
  std::string error;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_TRUE(runner.levelOutcome());
  const playtest::LevelOutcome& outcome = *runner.levelOutcome();
  EXPECT_TRUE(outcome.gameOver && outcome.completed) << PlaytestRunner::Summary(level, outcome);
  EXPECT_GE(outcome.stars, 1) << level.Name();
  EXPECT_LT(stats.frames, options.game.frames) << level.Name() << ": the run ends with the win";
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFile, LevelPlaythroughs, testing::ValuesIn(ShippedLevels()),
                         [](const testing::TestParamInfo<LevelChoice>& played) { return "Level_" + played.param.Name(); });

// Every level file is played: the tutorial's, chapter 1's and the chapters after it.
TEST(LevelPlaythroughsList, HoldsEveryLevelFile) { EXPECT_GE(ShippedLevels().size(), 30u); }

}  // namespace
