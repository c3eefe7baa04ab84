// The game started headless in this process, from creating it to the first frame that shows the
// main menu: the boot scene, the catalogue, the saved data and the loading screen; on a first run
// (no saved data) and on a returning player's start. Reports the real time of that start-up and
// the frames it took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "engine/core/log.h"
#include "playtest/level_session.h"

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for any start-up; the run stops at the first frame after it.
constexpr int64_t kMaxFrames = 600;

// state.range(0): 1 for a first run (no saved data), 0 for a returning player's start.
void BM_StartUpToTheMainMenu(benchmark::State& state) {
  const bool firstRun = state.range(0) != 0;
  engine::LogCapture quiet;
  app::CommandLine cl;
  cl.headless = true;
  cl.frames = kMaxFrames;
  cl.seed = 1;
  cl.dataDir = (std::filesystem::temp_directory_path() / "brawler_startup_bench").string();
  int64_t frames = 0;
  std::filesystem::remove_all(cl.dataDir);
  for (auto _ : state) {
    state.PauseTiming();
    if (firstRun) std::filesystem::remove_all(cl.dataDir);
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    std::string error;
    auto game = app::Game::Start(cl, &error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    Clock::time_point menu{};
    int64_t frame = 0;
    game->loop().quitRequested = [&] {
      ++frame;
      if (!playtest::StartUpOver()) return false;
      menu = Clock::now();
      frames = frame;
      return true;
    };
    game->Run();
    if (menu == Clock::time_point{}) {
      state.SkipWithError("the start-up never reached the menus");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(menu - start).count());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartUpToTheMainMenu)->ArgName("first_run")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
