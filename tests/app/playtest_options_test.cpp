/*
 * Checks the play-test runner's parts from the outside: how its command line splits between its
 * own options and the game's, how a level's outcome is put into words, and how numbers are
 * printed. Two short quiet runs join these parts, going from options through the runner to the
 * level outcome it reports. Only the number test touches state of the whole process, the C locale,
 * and it puts that back at the end.
 */
#include "playtest/playtest_options.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <vector>

#include "content/sandbox/sandbox_target.h"
#include "engine/core/game_object.h"
#include "playtest/fixed_number.h"
#include "playtest/playtest_runner.h"

namespace {

using playtest::LevelOutcome;
using playtest::PlaytestOptions;
using playtest::PlaytestRunner;

// Runs table cases through one parse each. Options that belong to the game, such as --frames, must
// still arrive in options.game, whatever their order among the runner's own.
TEST(PlaytestOptionsTest, TakeTheirOwnOptionsAndLeaveTheRestToTheGame) {
  struct Case {
    std::vector<const char*> args;
    bool ok, player;
    // Chapter 0 is a real choice, as 0_12 shows, so the absence of a level needs a negative mark
    // and not zero.
    int chapter, level;  // -1: no level chosen
    int64_t frames;
    bool screenshots = true, trace = false;
  };
  // The refused lines cover a wrong separator, a chapter that is no number, an empty level number,
  // a missing value and an unknown option. Their remaining columns are placeholders that are not
  // compared. A frames value of -1 is what options.game.frames holds when --frames is not given.
  const Case cases[] = {
      {{"--player", "--frames", "40"}, true, true, -1, -1, 40},
      {{"--level", "1_3", "--headless"}, true, false, 1, 3, -1},
      {{"--frames", "9", "--level", "0_12", "--player"}, true, true, 0, 12, 9},
      {{"--no-screenshots", "--trace", "--level", "1_1"}, true, false, 1, 1, -1, false, true},
      {{"--level", "1-3"}, false, false, -1, -1, -1},
      {{"--level", "x_1"}, false, false, -1, -1, -1},
      {{"--level", "1_"}, false, false, -1, -1, -1},
      {{"--level"}, false, false, -1, -1, -1},
      {{"--player", "--fly"}, false, false, -1, -1, -1},
  };
  for (const Case& c : cases) {
    PlaytestOptions options;
    std::string error;
    const std::string line = c.args.empty() ? "" : c.args.front();
    // The arguments start with the first option; no program name stands in front, unlike in main's
    // argv.
    ASSERT_EQ(PlaytestOptions::Parse(static_cast<int>(c.args.size()), c.args.data(), options, &error), c.ok)
        << line << " " << error;
    // A refused line must explain itself, and its half-filled options are not looked at.
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options.player, c.player) << line;
    EXPECT_EQ(options.level.has_value(), c.chapter >= 0) << line;
    if (options.level) {
      EXPECT_EQ(options.level->chapter, c.chapter);
      EXPECT_EQ(options.level->level, c.level);
    }
    EXPECT_EQ(options.game.frames, c.frames) << line;
    EXPECT_EQ(options.screenshots, c.screenshots) << line;
    EXPECT_EQ(options.trace, c.trace) << line;
  }
}

// An outcome that was not reached hides the other fields, one not won lists its wave and flags,
// and one won shows only its stars, with the singular for one.
TEST(PlaytestSummaries, SayWhetherTheChosenLevelWasWon) {
  const playtest::LevelChoice level{1, 2};
  EXPECT_EQ(PlaytestRunner::Summary(level, LevelOutcome{}), "level 1_2: not reached");
  EXPECT_EQ(PlaytestRunner::Summary(level, LevelOutcome{.reached = true, .wave = 2, .waves = 4}),
            "level 1_2: not won (wave 2 of 4, hero down: no, game over: no, completion saved: no)");
  EXPECT_EQ(PlaytestRunner::Summary(level, LevelOutcome{.reached = true, .gameOver = true, .heroDown = true, .wave = 4, .waves = 4}),
            "level 1_2: not won (wave 4 of 4, hero down: yes, game over: yes, completion saved: no)");
  EXPECT_EQ(PlaytestRunner::Summary(level, LevelOutcome{.reached = true, .gameOver = true, .completed = true, .stars = 3}), "level 1_2: won (3 stars)");
  EXPECT_EQ(PlaytestRunner::Summary(level, LevelOutcome{.reached = true, .gameOver = true, .completed = true, .stars = 1}), "level 1_2: won (1 star)");
}

// A run of the runner that draws nothing and writes no screenshot.
PlaytestOptions Quiet(int64_t frames) {
  PlaytestOptions options;
  options.game.frames = frames;
  options.screenshots = false;
  return options;
}

// The enemy here is the sandbox's training target, so hits can be counted without loading a level.
TEST(Playtests, LetTheScriptedPlayerFightWhenAsked) {
  std::string error;
  PlaytestOptions options = Quiet(150);
  options.game.sandbox = "fight";
  options.player = true;
  PlaytestRunner runner(options);
  size_t hits = 0;
  runner.beforeFrame = [&](engine::World&, int64_t) {
    // Overwritten before every frame, so after the run it holds the count seen at the start of the
    // last frame. The target is read here because the runner's world is handed out only in this
    // callback.
    hits = engine::GameObject::Find("Training Target")->GetComponent<SandboxTarget>()->damageTaken.size();
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  EXPECT_GT(hits, 0u);
  EXPECT_FALSE(runner.levelOutcome()) << "no level was chosen";
}

// No scripted player is switched on, so nobody fights and the level still stands at its first wave
// after 200 frames.
TEST(Playtests, StartTheChosenLevelAfterTheStartUpAndReportHowItStands) {
  std::string error;
  PlaytestOptions options = Quiet(200);
  options.level = playtest::LevelChoice{1, 1};
  PlaytestRunner runner(options);
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_TRUE(runner.levelOutcome());
  EXPECT_EQ(PlaytestRunner::Summary(*options.level, *runner.levelOutcome()),
            "level 1_1: not won (wave 1 of 3, hero down: no, game over: no, completion saved: no)");
}

TEST(PlaytestOutputTest, NumbersUseAPointAndFixedDecimalsInEveryLocale) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // The cases pin rounding (35.8274 to 35.827), a minus sign kept on a value that rounds to zero,
  // no grouping of thousands, padding with zeros, and infinity as a word.
  const Case cases[] = {
      {35.8274, 3, "35.827"}, {0.00125 * 1000, 2, "1.25"}, {-0.04, 1, "-0.0"}, {1234567.5, 1, "1234567.5"},
      {0, 3, "0.000"},        {std::numeric_limits<double>::infinity(), 1, "inf"},
  };
  // A locale with a decimal comma, where one is installed, must not reach the output.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // Stops at the first name the machine accepts. Where none is installed the locale stays as it
  // was and the cases still run.
  for (const char* comma : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, comma)) break;
  for (const Case& c : cases) EXPECT_EQ(playtest::FixedNumber(c.value, c.decimals), c.text);
  // The old name was copied into a string because a later setlocale call may overwrite the buffer
  // it returned.
  std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
