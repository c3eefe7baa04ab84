#pragma once

#include <vector>

#include "playtest/playtest_options.h"

namespace playtest {

// How the level of a run stood when the run ended.
struct LevelOutcome {
  bool reached = false;    // the level's controller was in play
  bool gameOver = false;   // the level was settled, won or lost
  bool completed = false;  // the level's saved completion is set
  bool heroDown = false;   // the hero is down now (a revive may still follow)
  int stars = 0;           // the level's saved stars
  int wave = 0;            // the wave in play, counted from 1
  int waves = 0;           // the level's waves

  int revives = 0;         // video revives used in the level run

  // Won, or lost for good (the lose screen settles a loss once no revive follows).
  bool settled() const { return gameOver; }
};

// Every level the game ships, from the names of its level files ("Level_1_3.json" is 1_3), in chapter
// and level order.
std::vector<LevelChoice> ShippedLevels();
// Starts the level through the game's level load sequence (loading screen, then the level scene).
void StartLevel(const LevelChoice& choice);
// The start-up is over once it has replaced the boot scene with the menus.
bool StartUpOver();
// How the level stands now.
LevelOutcome ReadLevelOutcome(const LevelChoice& choice);

}  // namespace playtest
