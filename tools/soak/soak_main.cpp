/*
 * Runs the soak from the command line and tells the caller how it went by exit code: 2 for bad
 * arguments or a game that cannot start, 1 for soft locks, 0 otherwise.
 */
#include <cstdio>
#include <string>

#include "playtest/fixed_number.h"
#include "soak/soak_runner.h"

int main(int argc, char** argv) {
  soak::SoakOptions options;
  std::string error;
  if (!soak::SoakOptions::Parse(argc - 1, argv + 1, options, &error)) {
    std::fprintf(stderr, "soak: %s\n%s\n", error.c_str(), soak::SoakOptions::Usage());
    return 2;
  }
  soak::SoakRunner runner(options);
  soak::SoakReport report;
  if (!runner.Run(report, &error, stdout)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 2;
  }
  std::printf("%s\n", soak::SoakRunner::ProgressLine(report).c_str());
  std::printf("memory growth: %s KB per 100 plays\n",
              playtest::FixedNumber(report.GrowthPer100Plays() / 1000, 1).c_str());
  for (const soak::SoftLock& lock : report.softLocks)
    std::printf("%s\n", soak::SoakRunner::SoftLockLine(lock, options.limitSeconds).c_str());
  // Losses do not count here: a lost play has still come to an end.
  return report.softLocks.empty() ? 0 : 1;
}
