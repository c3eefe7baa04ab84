#pragma once

#include <string>
#include <vector>

#include "core/catalogue/costume.h"
#include "engine/core/color.h"
#include "engine/core/vector2.h"

// A hero's record: its upgrade tables, its costumes and its saved upgrade levels; sells the next
// level of a stat for coins. Table entry i holds the stat value x at level i and the coin cost y of
// reaching level i; level 0 is the start and entry 0's cost is never charged.
//
// A saved level or costume outside its table (content changed after the save was written) reads as
// the nearest entry; an empty table reads as stat 0 and cannot be bought. Every operation reads the
// saved level afresh, so a purchase charges for the level it raises even when another copy of this
// hero's record bought a level meanwhile.
class HeroInfo {
 public:
  std::string heroName;  // first part of the hero's saved keys
  int unlockCost = 0;    // coin price of the hero card
  std::vector<engine::Vector2> healthUpgrades;
  std::vector<engine::Vector2> punchPowerUpgrades;
  std::vector<engine::Vector2> kickPowerUpgrades;
  std::vector<engine::Vector2> weaponDamageUpgrades;
  std::vector<engine::Color> costumeShades;  // swatch of each costume
  std::vector<Costume> costumeOptions;       // body colours of each costume

  int currentHealthLevelLocal = 0;
  int currentHealth = 0;
  int currentPunchLevelLocal = 0;
  int currentPunchPower = 0;
  int currentKickLevelLocal = 0;
  int currentKickPower = 0;
  int currentWeaponLevelLocal = 0;
  int currentWeaponDamage = 0;

  // Saved levels (keys heroName + "healthLevel", ...); reading refreshes the cached level, writing
  // saves at once and refreshes it.
  int currentHealthLevel();
  void SetCurrentHealthLevel(int level);
  int currentPunchLevel();
  void SetCurrentPunchLevel(int level);
  int currentKickLevel();
  void SetCurrentKickLevel(int level);
  int currentWeaponLevel();
  void SetCurrentWeaponLevel(int level);
  // Saved costume index (key heroName + "costume"), as stored.
  int currentCostume() const;
  void SetCurrentCostume(int costume) const;
  // The costume at the saved index, clamped to the options; nullptr when there are none.
  const Costume* CurrentCostumeOption() const;

  // x of the table's last entry; 0 for an empty table.
  float GetMaxHealth() const;
  float GetMaxPunchPower() const;
  float GetMaxKickPower() const;
  float GetMaxWeponDamage() const;

  // Stat gain of the next level (x of L+1 minus x of L, truncated); 0 at the highest level.
  int GetNextUpgradedHealth();
  int GetNextUpgradedPunch();
  int GetNextUpgradedKick();
  int GetNextUpgradedWeapon();

  // Coin cost of the next level (y of L+1, truncated); 0 at the highest level.
  int CostForNextHealthUpgrade();
  int CostForNextPunchUpgrade();
  int CostForNextKickUpgrade();
  int CostForNextWeaponUpgrade();

  // Buys the next level: false, changing nothing, at the highest level or when the coins do not
  // cover the cost; otherwise takes the coins and raises the saved level, both saved at once.
  bool UpgradeHeroHealth();
  bool UpgradeHeroPunch();
  bool UpgradeHeroKick();
  bool UpgradeHeroWeapon();

  // Reads the four saved levels and sets the four current stats from their tables.
  void AssignStatsFromSaveData();

 private:
  struct Stat {
    const std::vector<engine::Vector2>& table;
    int& levelLocal;
    const char* keySuffix;
  };
  Stat Health() { return {healthUpgrades, currentHealthLevelLocal, "healthLevel"}; }
  Stat Punch() { return {punchPowerUpgrades, currentPunchLevelLocal, "punchLevel"}; }
  Stat Kick() { return {kickPowerUpgrades, currentKickLevelLocal, "kickLevel"}; }
  Stat Weapon() { return {weaponDamageUpgrades, currentWeaponLevelLocal, "weaponLevel"}; }

  int ReadLevel(Stat stat);
  void WriteLevel(Stat stat, int level);
  int NextGain(Stat stat);
  int NextCost(Stat stat);
  bool Upgrade(Stat stat);
  int StatAt(Stat stat);
  static float Max(const std::vector<engine::Vector2>& table);
};
