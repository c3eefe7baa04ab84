#pragma once

#include <string>

#include "combat/enemies/enemy_actions.h"

class HealthSystem;

// What a scripted boss brings to the fight against the current hero: its hit points and, for the
// axe boss, the damage of its blows (0 where the boss's body decides its damage).
struct BossStats {
  int hitPoints = 0;
  int damage = 0;
};

// The hero a boss scales to: its name and the sum of its punch, kick and health levels.
struct HeroLevels {
  std::string heroName;
  int levelSum = 0;
};

// The stats of the scripted boss `boss` against that hero; a boss with no table, or a hero outside
// its groups, gets the boss's defaults.
BossStats BossStatsFor(EnemyActions::AllEnemyTypes boss, const HeroLevels& hero);

// The hero of the scene (tagged "Player", with its upgrade record); empty name and sum 0 without one.
HeroLevels CurrentHeroLevels();

// Sets the boss's hit points to hitPoints times the difficulty's health multiplier, full. The body's
// health has started before the boss script (it comes first on the object), so this is the only
// scaling.
void ApplyBossHitPoints(HealthSystem& health, int hitPoints);
