/*
 * Turns a hero's saved upgrade levels into stat values, gains and coin costs, and sells the next
 * level. The per-stat public calls each bundle a table, a cached level and a key suffix into a
 * Stat and hand it to one shared routine. Each of those routines gets its level through ReadLevel,
 * which fits it to the table, so the table lookups that follow stay in range. The current stat
 * fields change only in AssignStatsFromSaveData, so it has to run again after a purchase for them
 * to follow.
 */
#include "core/catalogue/hero_info.h"

#include <algorithm>

#include "core/saves/game_constants.h"
#include "engine/store/settings.h"

namespace {
// Gives -1 for an empty table, so a "level >= LastIndex" test also turns away a stat that has no
// levels. The cast comes before the subtraction because an unsigned 0 - 1 would wrap to a huge
// number.
int LastIndex(const std::vector<engine::Vector2>& table) { return static_cast<int>(table.size()) - 1; }
// Does no bounds check: the level must lie between 0 and LastIndex.
const engine::Vector2& Entry(const std::vector<engine::Vector2>& table, int level) {
  return table[static_cast<size_t>(level)];
}
}  // namespace

// Stat is passed by value, but its levelLocal is a reference, so the assignment updates the hero's
// cached level.
int HeroInfo::ReadLevel(Stat stat) {
  const int stored = engine::Settings().GetInt(heroName + stat.keySuffix, 0);
  // With 4 entries a stored 9 becomes 3 and a stored -2 becomes 0. The inner max keeps the upper
  // bound from being -1 for an empty table, since std::clamp needs low <= high.
  stat.levelLocal = std::clamp(stored, 0, std::max(0, LastIndex(stat.table)));
  return stat.levelLocal;
}

void HeroInfo::WriteLevel(Stat stat, int level) {
  engine::Settings().SetInt(heroName + stat.keySuffix, level);
  engine::Settings().Save();
  // The level is stored as given; reading it back puts the clamped value in the cache.
  ReadLevel(stat);
}

int HeroInfo::currentHealthLevel() { return ReadLevel(Health()); }
void HeroInfo::SetCurrentHealthLevel(int level) { WriteLevel(Health(), level); }
int HeroInfo::currentPunchLevel() { return ReadLevel(Punch()); }
void HeroInfo::SetCurrentPunchLevel(int level) { WriteLevel(Punch(), level); }
int HeroInfo::currentKickLevel() { return ReadLevel(Kick()); }
void HeroInfo::SetCurrentKickLevel(int level) { WriteLevel(Kick(), level); }
int HeroInfo::currentWeaponLevel() { return ReadLevel(Weapon()); }
void HeroInfo::SetCurrentWeaponLevel(int level) { WriteLevel(Weapon(), level); }

int HeroInfo::currentCostume() const { return engine::Settings().GetInt(heroName + "costume", 0); }
void HeroInfo::SetCurrentCostume(int costume) const {
  engine::Settings().SetInt(heroName + "costume", costume);
  engine::Settings().Save();
}

// The pointer refers into costumeOptions, so changing that vector can invalidate it.
const Costume* HeroInfo::CurrentCostumeOption() const {
  if (costumeOptions.empty()) return nullptr;
  const int last = static_cast<int>(costumeOptions.size()) - 1;
  return &costumeOptions[static_cast<size_t>(std::clamp(currentCostume(), 0, last))];
}

float HeroInfo::Max(const std::vector<engine::Vector2>& table) {
  return table.empty() ? 0.0f : table.back().x;
}
float HeroInfo::GetMaxHealth() const { return Max(healthUpgrades); }
float HeroInfo::GetMaxPunchPower() const { return Max(punchPowerUpgrades); }
float HeroInfo::GetMaxKickPower() const { return Max(kickPowerUpgrades); }
float HeroInfo::GetMaxWeponDamage() const { return Max(weaponDamageUpgrades); }

int HeroInfo::NextGain(Stat stat) {
  const int level = ReadLevel(stat);
  if (level >= LastIndex(stat.table)) return 0;
  // Subtracts first and truncates after: from 10.5 to 12.0 the gain is 1, not 2.
  return static_cast<int>(Entry(stat.table, level + 1).x - Entry(stat.table, level).x);
}
int HeroInfo::GetNextUpgradedHealth() { return NextGain(Health()); }
int HeroInfo::GetNextUpgradedPunch() { return NextGain(Punch()); }
int HeroInfo::GetNextUpgradedKick() { return NextGain(Kick()); }
int HeroInfo::GetNextUpgradedWeapon() { return NextGain(Weapon()); }

int HeroInfo::NextCost(Stat stat) {
  const int level = ReadLevel(stat);
  if (level >= LastIndex(stat.table)) return 0;
  return static_cast<int>(Entry(stat.table, level + 1).y);
}
int HeroInfo::CostForNextHealthUpgrade() { return NextCost(Health()); }
int HeroInfo::CostForNextPunchUpgrade() { return NextCost(Punch()); }
int HeroInfo::CostForNextKickUpgrade() { return NextCost(Kick()); }
int HeroInfo::CostForNextWeaponUpgrade() { return NextCost(Weapon()); }

bool HeroInfo::Upgrade(Stat stat) {
  const int level = ReadLevel(stat);
  // Passing this test guarantees that entry level + 1 exists.
  if (level >= LastIndex(stat.table)) return false;
  const float cost = Entry(stat.table, level + 1).y;
  const int coins = GameConstants::coins.Get();
  // A cost equal to the balance is accepted: 250 coins buy a 250-coin level and leave 0.
  if (cost > static_cast<float>(coins)) return false;
  GameConstants::coins = coins - static_cast<int>(cost);
  WriteLevel(stat, level + 1);
  return true;
}
bool HeroInfo::UpgradeHeroHealth() { return Upgrade(Health()); }
bool HeroInfo::UpgradeHeroPunch() { return Upgrade(Punch()); }
bool HeroInfo::UpgradeHeroKick() { return Upgrade(Kick()); }
bool HeroInfo::UpgradeHeroWeapon() { return Upgrade(Weapon()); }

int HeroInfo::StatAt(Stat stat) {
  const int level = ReadLevel(stat);
  // ReadLevel returns 0 for an empty table, which is not a valid index there, hence the separate
  // check.
  return stat.table.empty() ? 0 : static_cast<int>(Entry(stat.table, level).x);
}

void HeroInfo::AssignStatsFromSaveData() {
  currentHealth = StatAt(Health());
  currentPunchPower = StatAt(Punch());
  currentKickPower = StatAt(Kick());
  currentWeaponDamage = StatAt(Weapon());
}
