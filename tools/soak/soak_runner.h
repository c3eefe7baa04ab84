#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "playtest/level_session.h"
#include "soak/soak_options.h"

namespace soak {

// One play of a level with one seed.
struct Play {
  playtest::LevelChoice level;
  uint64_t seed = 1;
};

// A play that did not settle within the limit, and how its level stood then.
struct SoftLock {
  Play play;
  playtest::LevelOutcome outcome;
  std::string trace;  // the trace line (the wave, the hero and the nearest enemy) when it was given up
};

// Memory in use after a number of plays, in bytes: the heap's allocated bytes (0 where the allocator
// does not say, as under the address sanitizer) and the process's resident size.
struct MemorySample {
  int plays = 0;
  uint64_t heapBytes = 0;
  uint64_t residentBytes = 0;
};

struct SoakReport {
  int plays = 0;
  int wins = 0;
  int losses = 0;  // the hero went down
  std::vector<SoftLock> softLocks;
  std::vector<MemorySample> memory;  // one after every play

  // Growth per 100 plays from the tenth play (or the first, in a shorter soak) to the last, in bytes;
  // resident size where the heap's size is not known.
  double GrowthPer100Plays() const;
};

// Plays levels over and over in one headless game, with the scripted player seeded per play, so that
// what a level leaks, or a play that never ends, shows up. A play that is not settled (won, or the hero
// down) after the limit in game seconds counts as a soft lock and the next play starts.
class SoakRunner {
 public:
  explicit SoakRunner(SoakOptions options);

  // Every (level, seed) pair in the order played: seeds in turn, every level per seed.
  std::vector<Play> Plays() const;
  // Runs every play, printing a line to progress every reportEvery plays (none when null); false with
  // the reason in *error when the game cannot start.
  bool Run(SoakReport& report, std::string* error, std::FILE* progress);

  // "plays 50: wins 48, losses 2, soft locks 0, heap 30.1 MB, resident 70.3 MB"
  static std::string ProgressLine(const SoakReport& report);
  // "soft lock: level 1_2 seed 127 (wave 3 of 4, hero down: no) after 600 s", then its trace line
  static std::string SoftLockLine(const SoftLock& lock, double limitSeconds);

 private:
  SoakOptions options_;
};

// The memory in use by this process now.
MemorySample SampleMemory(int plays);

}  // namespace soak
