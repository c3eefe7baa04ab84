#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/playtest_options.h"

namespace soak {

// The soak's command line.
struct SoakOptions {
  uint64_t firstSeed = 1;                     // --seeds A-B: each level is played once per seed
  uint64_t lastSeed = 20;
  std::vector<playtest::LevelChoice> levels;  // --levels 1_1,1_2 (empty: every level file)
  double limitSeconds = 600;                  // --limit S: game seconds before a play counts as stuck
  int reportEvery = 50;                       // --report-every N: a memory line every N plays

  // Reads the arguments; false with a message for a bad value or an unknown option.
  static bool Parse(int argc, const char* const* argv, SoakOptions& out, std::string* error);
  static const char* Usage();
};

}  // namespace soak
