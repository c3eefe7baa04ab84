// The fight sandbox played headless by the scripted player for 300 frames (10 s of play); reports
// the cost of a whole frame, the player's look and answer included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game.h"
#include "engine/core/log.h"
#include "playtest/scripted_player.h"

namespace {

constexpr int64_t kFrames = 300;

void BM_ScriptedFightFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  app::CommandLine cl;
  cl.headless = true;
  cl.sandbox = "fight";
  cl.frames = kFrames;
  cl.seed = 7;
  cl.dataDir = (std::filesystem::temp_directory_path() / "brawler_playtest_bench").string();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(cl.dataDir);
    std::string error;
    auto game = app::Game::Start(cl, &error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    playtest::ScriptedPlayer player(3);
    game->loop().beforeFrame = [&player](int64_t) { player.Play(); };
    state.ResumeTiming();
    benchmark::DoNotOptimize(game->Run());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_ScriptedFightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
