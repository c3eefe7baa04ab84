#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/playtest_runner.h"

namespace {

using playtest::LevelChoice;
using playtest::PlaytestOptions;
using playtest::PlaytestRunner;
using playtest::ShippedLevels;

// The scripted player plays each level on a fresh save, from the start-up through the level load to
// the level's win; the win is saved with its stars and opens the next level. The run ends once the
// level is settled, so a lost level shows as the hero down.
TEST(LevelPlaythroughs, TheScriptedPlayerWinsEveryLevelFromTheStartToItsSavedStars) {
  const std::vector<LevelChoice> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 8u);
  for (const LevelChoice& level : levels) {
    PlaytestOptions options;
    options.level = level;
    options.player = true;
    options.screenshots = false;
    options.game.frames = 30 * 300;  // five minutes of play at most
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
}

}  // namespace
