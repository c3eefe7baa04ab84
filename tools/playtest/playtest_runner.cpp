#include "playtest/playtest_runner.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "app/game.h"

namespace playtest {

PlaytestRunner::PlaytestRunner(app::CommandLine commandLine) : commandLine_(std::move(commandLine)) {
  commandLine_.headless = true;
  if (commandLine_.frames < 0) commandLine_.frames = kDefaultFrames;
  // A play-test starts from a fresh installation unless it names the save folder to use.
  if (commandLine_.dataDir.empty()) {
    const auto fresh = std::filesystem::temp_directory_path() / ("brawler-playtest-" + std::to_string(::getpid()));
    std::filesystem::remove_all(fresh);
    commandLine_.dataDir = fresh.string();
  }
  if (!commandLine_.wantsScreenshots()) {
    commandLine_.screenshotEvery = app::CommandLine::kDefaultScreenshotEvery;
    commandLine_.screenshotsDir = app::CommandLine::kDefaultScreenshotsDir;
  }
}

bool PlaytestRunner::Run(app::LoopStats& stats, std::string* error) {
  auto game = app::Game::Start(commandLine_, error);
  if (!game) return false;
  if (beforeFrame) {
    engine::World& world = game->world();
    game->loop().beforeFrame = [this, &world](int64_t frame) { beforeFrame(world, frame); };
  }
  stats = game->Run();
  return true;
}

std::string PlaytestRunner::Summary(const app::LoopStats& stats) {
  char line[160];
  std::snprintf(line, sizeof line, "playtest: %lld frames, %.3f s simulated, %.3f s real, %d screenshots",
                static_cast<long long>(stats.frames), stats.simulatedSeconds, stats.realSeconds,
                stats.screenshots);
  return line;
}

}  // namespace playtest
