#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "engine/core/world.h"
#include "playtest/level_session.h"
#include "playtest/playtest_options.h"

namespace playtest {

// Runs the game headless, drawn offscreen, for a number of frames, writing screenshots as it goes.
class PlaytestRunner {
 public:
  static constexpr int64_t kDefaultFrames = 300;
  static constexpr uint64_t kDefaultSeed = 1;

  // Takes the game's command line; it always runs headless, with 300 frames and seed 1 unless the
  // command line says otherwise, and with screenshots when screenshots is set (every 30 frames
  // into the build tree's "playtest-screenshots" unless the command line says otherwise).
  explicit PlaytestRunner(app::CommandLine commandLine, bool screenshots = true);
  // The runner's options and the game's command line as above.
  explicit PlaytestRunner(const PlaytestOptions& options);

  // Runs before each frame with its number (from 1), after the scripted player: scripted input and
  // observers plug in here.
  std::function<void(engine::World& world, int64_t frame)> beforeFrame;
  // The scripted player, seeded with the run's seed, plays the hero.
  bool player = false;
  // A trace line (see TraceLine) goes to standard output every second of game time.
  bool trace = false;
  // The level started through the level load sequence once the start-up has left the boot scene;
  // the run then ends early once the level is settled (won, or the hero down).
  std::optional<LevelChoice> level;
  // When set, the run ends once this returns true (checked after each frame), in place of the end at
  // the settled level.
  std::function<bool()> quitWhen;

  // Runs the game; false with the reason in *error when it cannot start.
  bool Run(app::LoopStats& stats, std::string* error);
  const app::CommandLine& commandLine() const { return commandLine_; }
  // How the chosen level stood at the end of the last run; nothing without a chosen level.
  const std::optional<LevelOutcome>& levelOutcome() const { return levelOutcome_; }

  // "playtest: 300 frames, 10.000 s simulated, 2.310 s real, 10 screenshots, busiest frame 1.25 ms"
  static std::string Summary(const app::LoopStats& stats);
  // "level 1_1: won (2 stars)", "level 1_1: not reached" or
  // "level 1_1: not won (wave 2 of 4, hero down: yes, game over: no, completion saved: no)".
  static std::string Summary(const LevelChoice& level, const LevelOutcome& outcome);

 private:

  app::CommandLine commandLine_;
  std::optional<LevelOutcome> levelOutcome_;
};

}  // namespace playtest
