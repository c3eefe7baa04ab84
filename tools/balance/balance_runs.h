#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/progress_upgrades.h"
#include "core/saves/level_type.h"
#include "playtest/playtest_options.h"

namespace balance {

// How one scripted play of a level on one difficulty and seed ended.
struct RunResult {
  bool won = false;
  bool outOfTime = false;  // neither won nor lost when the frames ran out
  float healthLeft = 0;  // the hero's share of its full health at the end, 0 when lost
  int stars = 0;
  int coins = 0;  // coins collected in the level
  int wave = 0;   // the wave in play at the end, counted from 1
  int waves = 0;
  bool setUp = true;     // false when the hero's upgrades could not be saved: the play did not happen
  Purchases upgrades;    // what the hero held, with --progress
};

// One row of the table: every seed of a level on a difficulty.
struct RowSummary {
  playtest::LevelChoice level;
  ELevelType difficulty = ELevelType::EASY;
  std::vector<RunResult> runs;
};

// Plays the level once with the scripted player, on a fresh save, at most `frames` frames; with
// `progress`, the hero first gets the upgrades the coins of the levels before it would have bought.
RunResult PlayOnce(const playtest::LevelChoice& level, ELevelType difficulty, uint64_t seed, int64_t frames,
                   bool progress);

// "level  difficulty  wins  win%  health left (won)  health left (all)  stars  coins  out of time", one line.
std::string TableHeader();
// The row's line: wins of runs, win rate, mean health left over the wins and over every run, mean
// stars and coins of the wins, and the plays that ran out of frames unsettled.
std::string TableLine(const RowSummary& row);
// "  seed 3: lost in wave 4 of 5", "  seed 4: won, 62% health left" or "  seed 5: out of time in wave 2 of 5".
std::string RunLine(uint64_t seed, const RunResult& run);
// "  upgrades: health 5, punch 5, kick 4, 320 coins left": what the hero held.
std::string UpgradesLine(const RunResult& run);

}  // namespace balance
