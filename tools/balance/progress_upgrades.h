#pragma once

#include <string>

#include "core/saves/level_type.h"
#include "playtest/playtest_options.h"

class HeroInfo;
namespace content {
struct LevelDef;
}

namespace balance {

// The upgrade levels a hero holds after a round of shopping, and the coins left over.
struct Purchases {
  int health = 0;
  int punch = 0;
  int kick = 0;
  int coinsLeft = 0;
};

// The coins the kills of a level pay on a difficulty: every enemy of its waves and of the summons
// its bosses call, each paying its spawner's coins times the difficulty's rank + 1.
int LevelKillCoins(const content::LevelDef& level, ELevelType difficulty);

// The coins of every shipped level played before `level` (in chapter and level order) on that
// difficulty; -1, with the reason in *error, when a level file does not load.
int CoinsBefore(const playtest::LevelChoice& level, ELevelType difficulty, std::string* error);

// Spends `coins` in the garage the way a player saving up for strength does: over and over the
// cheapest next level of health, punch or kick (in that order on a tie), through the hero's own
// purchases, until none is affordable. Saves the levels and the coins left.
Purchases BuyUpgrades(HeroInfo& hero, int coins);

// In a running game, before the level is entered: gives the hero the level spawns the upgrades a
// player would have bought with the coins of the levels before it on that difficulty. False, with the
// reason in *error, when the hero's record or a level file cannot be read.
bool SaveProgressUpgrades(const playtest::LevelChoice& level, ELevelType difficulty, Purchases* bought,
                          std::string* error);

}  // namespace balance
