#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/playtest_runner.h"

namespace {

using playtest::LevelChoice;
using playtest::PlaytestOptions;
using playtest::PlaytestRunner;
using playtest::ShippedLevels;

TEST(LevelPlaythroughs, EveryShippedLevelIsPlayed) { ASSERT_GE(ShippedLevels().size(), 8u); }

// The scripted player plays each level on a fresh save, from the start-up through the level load to
// the level's win; the win is saved with its stars and opens the next level. The run ends once the
// level is settled, so a lost level shows as the hero down. One test a level, so that each has its
// own time.
class LevelPlaythrough : public testing::TestWithParam<LevelChoice> {};

TEST_P(LevelPlaythrough, TheScriptedPlayerWinsItFromTheStartToItsSavedStars) {
  const LevelChoice level = GetParam();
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

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelPlaythrough, testing::ValuesIn(ShippedLevels()),
                         [](const testing::TestParamInfo<LevelChoice>& level) { return level.param.Name(); });

}  // namespace
