// Chapter 1, level 3 and the boss levels (the axe, ninja, katana and spinning bosses) played by the scripted player
// headless, from the start-up to the level's win, at full speed (nothing drawn). Reports how many seconds of play run per real second, the busiest frame
// of the level in play (start-up and level-load frames left out) in real time and in processor time
// (which a busy machine does not stretch), the busiest frame of the whole run, and the peak memory
// of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/flow/game_manager.h"
#include "engine/core/log.h"
#include "playtest/playtest_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frames after the level controller appears that still belong to the level's load.
constexpr int kLoadFrames = 2;

// Processor time of the calling thread, the one that runs the game loop.
double ThreadCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

void PlayToTheWin(benchmark::State& state, playtest::LevelChoice level) {
  engine::LogCapture quiet;
  double simulated = 0, real = 0, busiestPlay = 0, busiestPlayCpu = 0, busiest = 0;
  int won = 0, runs = 0;
  for (auto _ : state) {
    playtest::PlaytestOptions options;
    options.level = level;
    options.player = true;
    options.screenshots = false;
    options.game.frames = 30 * 900;
    playtest::PlaytestRunner runner(options);
    // The time between two frames' starts is one whole frame: nothing waits between them headless.
    Clock::time_point last{};
    double lastCpu = 0;
    int levelFrames = 0;
    runner.beforeFrame = [&](engine::World&, int64_t) {
      const Clock::time_point now = Clock::now();
      const double cpu = ThreadCpuSeconds();
      if (GameManager::instance && ++levelFrames > kLoadFrames) {
        busiestPlay = std::max(busiestPlay, std::chrono::duration<double>(now - last).count());
        busiestPlayCpu = std::max(busiestPlayCpu, cpu - lastCpu);
      }
      last = now;
      lastCpu = cpu;
    };
    app::LoopStats stats;
    std::string error;
    if (!runner.Run(stats, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    simulated += stats.simulatedSeconds;
    real += stats.realSeconds;
    busiest = std::max(busiest, stats.busiestFrameSeconds);
    won += runner.levelOutcome() && runner.levelOutcome()->completed;
    ++runs;
  }
  state.counters["sim_s_per_real_s"] = real > 0 ? simulated / real : 0;
  state.counters["simulated_s"] = runs ? simulated / runs : 0;
  state.counters["busiest_play_frame_ms"] = busiestPlay * 1000;
  state.counters["busiest_play_frame_cpu_ms"] = busiestPlayCpu * 1000;
  state.counters["busiest_frame_ms"] = busiest * 1000;
  state.counters["peak_memory_mb"] = PeakMemoryMegabytes();
  state.counters["won"] = runs ? static_cast<double>(won) / runs : 0;
}
void BM_PlayChapter1Level3ToTheWin(benchmark::State& state) { PlayToTheWin(state, {1, 3}); }
BENCHMARK(BM_PlayChapter1Level3ToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayAxeBossLevelToTheWin(benchmark::State& state) { PlayToTheWin(state, {1, 6}); }
BENCHMARK(BM_PlayAxeBossLevelToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayBomberBossLevelToTheWin(benchmark::State& state) { PlayToTheWin(state, {2, 4}); }
BENCHMARK(BM_PlayBomberBossLevelToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_PlayNinjaBossLevelToTheWin(benchmark::State& state) { PlayToTheWin(state, {3, 6}); }
BENCHMARK(BM_PlayNinjaBossLevelToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayKatanaBossLevelToTheWin(benchmark::State& state) { PlayToTheWin(state, {3, 12}); }
BENCHMARK(BM_PlayKatanaBossLevelToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_PlaySpinningBossLevelToTheWin(benchmark::State& state) { PlayToTheWin(state, {4, 6}); }
BENCHMARK(BM_PlaySpinningBossLevelToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayMachineGunBossLevelToTheWin(benchmark::State& state) { PlayToTheWin(state, {2, 9}); }
BENCHMARK(BM_PlayMachineGunBossLevelToTheWin)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
