/*
 * Parses the arguments, plays one run and prints its summary; the exit status is 2 for a bad
 * command line, 1 when the run cannot start and 0 otherwise, even for a lost level.
 */
#include <cstdio>
#include <string>

#include "playtest/playtest_runner.h"

int main(int argc, char** argv) {
  playtest::PlaytestOptions options;
  std::string error;
  if (!playtest::PlaytestOptions::Parse(argc - 1, argv + 1, options, &error)) {
    std::fprintf(stderr, "playtest: %s\n%s\n%s\n", error.c_str(), playtest::PlaytestOptions::Usage(),
                 app::CommandLine::Usage());
    return 2;
  }
  playtest::PlaytestRunner runner(options);
  app::LoopStats stats;
  if (!runner.Run(stats, &error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", playtest::PlaytestRunner::Summary(stats).c_str());
  // Read after Run, which fills in the outcome.
  if (runner.level && runner.levelOutcome())
    std::printf("%s\n", playtest::PlaytestRunner::Summary(*runner.level, *runner.levelOutcome()).c_str());
  return 0;
}
