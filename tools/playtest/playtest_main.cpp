#include <cstdio>
#include <string>

#include "playtest/playtest_runner.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  std::string error;
  if (!app::CommandLine::Parse(argc - 1, argv + 1, commandLine, &error)) {
    std::fprintf(stderr, "playtest: %s\n%s\n", error.c_str(), app::CommandLine::Usage());
    return 2;
  }
  playtest::PlaytestRunner runner(commandLine);
  app::LoopStats stats;
  if (!runner.Run(stats, &error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", playtest::PlaytestRunner::Summary(stats).c_str());
  return 0;
}
