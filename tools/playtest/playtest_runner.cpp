/*
 * Prepares a headless game, plays it for a limited number of frames and reports how it went. The
 * constructors settle the command line first, so Run can count on a seed and a save folder being
 * set. Run then hangs two hooks on the game's loop, one that drives each frame's input and one
 * that decides on an early end, and reads the level's outcome after the loop has stopped.
 */
#include "playtest/playtest_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/game.h"
#include "engine/core/screen.h"
#include "playtest/fixed_number.h"
#include "playtest/run_trace.h"
#include "playtest/scripted_player.h"

namespace playtest {
namespace {

const char* YesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

PlaytestRunner::PlaytestRunner(app::CommandLine commandLine, bool screenshots)
    : commandLine_(std::move(commandLine)) {
  commandLine_.headless = true;
  // Any negative count takes the default; 0 is kept as given.
  if (commandLine_.frames < 0) commandLine_.frames = kDefaultFrames;
  if (!commandLine_.seed) commandLine_.seed = kDefaultSeed;
  // A play-test starts from a fresh installation unless it names the save folder to use.
  if (commandLine_.dataDir.empty()) {
    const auto fresh =
        std::filesystem::temp_directory_path() / ("brawler-playtest-" + std::to_string(::getpid()));
    // The process id keeps runs going on at the same time in separate folders. Ids are reused,
    // though, so a folder left by an earlier process is cleared before the game can read old saves
    // from it.
    std::filesystem::remove_all(fresh);
    commandLine_.dataDir = fresh.string();
  }
  // Turning screenshots off overrides even an interval or folder given on the command line.
  if (!screenshots) {
    commandLine_.screenshotEvery = 0;
    commandLine_.screenshotsDir.clear();
  } else if (!commandLine_.wantsScreenshots()) {
    commandLine_.screenshotEvery = app::CommandLine::kDefaultScreenshotEvery;
    commandLine_.screenshotsDir = BRAWLER_PLAYTEST_SCREENSHOTS_DIR;
  }
}

PlaytestRunner::PlaytestRunner(const PlaytestOptions& options)
    : PlaytestRunner(options.game, options.screenshots) {
  player = options.player;
  level = options.level;
  trace = options.trace;
}

bool PlaytestRunner::Run(app::LoopStats& stats, std::string* error) {
  auto game = app::Game::Start(commandLine_, error);
  if (!game) return false;
  std::unique_ptr<ScriptedPlayer> scripted;
  // The seed can be dereferenced because the constructor fills in a missing one.
  if (player) scripted = std::make_unique<ScriptedPlayer>(*commandLine_.seed);
  engine::World& world = game->world();
  bool levelStarted = false;
  // The hooks hold references to locals of Run, which is sound while the loop runs inside this
  // call; they must not be called after it returns. The order matters too: the level starts before
  // the scripted player looks at the world, and the caller's hook comes last, so it can see or
  // change the input already applied.
  game->loop().beforeFrame = [this, &world, &scripted, &levelStarted](int64_t frame) {
    if (level && !levelStarted && StartUpOver()) {
      StartLevel(*level);
      levelStarted = true;
    }
    if (scripted) scripted->Play();
    // At a target rate of 30, this prints at frames 30, 60, 90 and so on.
    if (trace && frame % engine::Screen::targetFrameRate() == 0) std::printf("%s\n", TraceLine().c_str());
    if (beforeFrame) beforeFrame(world, frame);
  };
  game->loop().quitRequested = [this, &levelStarted] {
    if (quitWhen) return quitWhen();
    // levelStarted becomes true only with a chosen level, so testing it first also protects the
    // dereference of level.
    return levelStarted && ReadLevelOutcome(*level).settled();
  };
  stats = game->Run();
  // Clears the outcome of an earlier run, which would otherwise remain when this one has no chosen
  // level.
  levelOutcome_.reset();
  if (level) levelOutcome_ = ReadLevelOutcome(*level);
  return true;
}

std::string PlaytestRunner::Summary(const app::LoopStats& stats) {
  return "playtest: " + std::to_string(stats.frames) + " frames, " + FixedNumber(stats.simulatedSeconds, 3) +
         " s simulated, " + FixedNumber(stats.realSeconds, 3) + " s real, " + std::to_string(stats.screenshots) +
         " screenshots, busiest frame " + FixedNumber(stats.busiestFrameSeconds * 1000, 2) + " ms";
}

std::string PlaytestRunner::Summary(const LevelChoice& level, const LevelOutcome& outcome) {
  const std::string name = "level " + level.Name() + ": ";
  if (!outcome.reached) return name + "not reached";
  // A win needs both flags: a saved completion without game over is still reported as not won,
  // with the two flags spelled out.
  if (outcome.gameOver && outcome.completed)
    return name + "won (" + std::to_string(outcome.stars) + (outcome.stars == 1 ? " star)" : " stars)");
  return name + "not won (wave " + std::to_string(outcome.wave) + " of " + std::to_string(outcome.waves) +
         ", hero down: " + YesNo(outcome.heroDown) + ", game over: " + YesNo(outcome.gameOver) +
         ", completion saved: " + YesNo(outcome.completed) + ")";
}

}  // namespace playtest
