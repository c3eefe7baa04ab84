// The game started headless, from creating it to the first frame that shows the main menu: the
// boot scene, the catalogue, the saved data and the loading screen; on a first run (no saved data)
// and on a returning player's start. Each start runs in a fresh child process, so nothing painted
// or read by an earlier start is reused. Reports the real time of the start-up, the processor
// time it took (steadier on a busy machine) and its frames.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "engine/core/log.h"
#include "playtest/level_session.h"

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for any start-up; the run stops at the first frame after it.
constexpr int64_t kMaxFrames = 600;

struct StartUpResult {
  double seconds = -1;     // real time; below 0 when the menus were never reached
  double cpuSeconds = 0;   // processor time of the child's threads over the same span
  int64_t frames = 0;
};

double ProcessCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

StartUpResult StartUp(const app::CommandLine& cl) {
  engine::LogCapture quiet;
  StartUpResult result;
  const Clock::time_point start = Clock::now();
  const double cpuStart = ProcessCpuSeconds();
  std::string error;
  auto game = app::Game::Start(cl, &error);
  if (!game) return result;
  int64_t frame = 0;
  game->loop().quitRequested = [&] {
    ++frame;
    if (!playtest::StartUpOver()) return false;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    result.frames = frame;
    return true;
  };
  game->Run();
  return result;
}

// Runs one start-up in a child process and reads its result back; nothing on a failed fork.
StartUpResult StartUpInChild(const app::CommandLine& cl) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const StartUpResult result = StartUp(cl);
    const bool written = ::write(pipeEnds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  StartUpResult result;
  if (child < 0 || ::read(pipeEnds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) result = {};
  ::close(pipeEnds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return result;
}

// state.range(0): 1 for a first run (no saved data), 0 for a returning player's start.
void BM_StartUpToTheMainMenu(benchmark::State& state) {
  const bool firstRun = state.range(0) != 0;
  app::CommandLine cl;
  cl.headless = true;
  cl.frames = kMaxFrames;
  cl.seed = 1;
  cl.dataDir = (std::filesystem::temp_directory_path() / "brawler_startup_bench").string();
  std::filesystem::remove_all(cl.dataDir);
  if (!firstRun) StartUpInChild(cl);
  int64_t frames = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    if (firstRun) std::filesystem::remove_all(cl.dataDir);
    const StartUpResult result = StartUpInChild(cl);
    if (result.seconds < 0) {
      state.SkipWithError("the start-up never reached the menus");
      return;
    }
    state.SetIterationTime(result.seconds);
    cpuSeconds += result.cpuSeconds;
    frames = result.frames;
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["child_cpu_ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToTheMainMenu)
    ->ArgName("first_run")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
