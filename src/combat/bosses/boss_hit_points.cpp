/*
 * Looks up a boss's hit points by boss type, hero name and the sum of the hero's levels, and
 * writes them to its HealthSystem. A boss calls CurrentHeroLevels, BossStatsFor and
 * ApplyBossHitPoints in that order when it starts.
 */
#include "combat/bosses/boss_hit_points.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "combat/units/health_system.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"

namespace {

using Type = EnemyActions::AllEnemyTypes;

constexpr std::array<std::string_view, 4> kGroupA{"Mark", "Skylar", "Adam", "Alyssa"};
constexpr std::array<std::string_view, 4> kGroupB{"Adrian", "Julia", "Dan", "Jimmy"};

// The match is exact, and a name in neither list falls through to the last value of each table.
bool In(const auto& group, const std::string& name) {
  return std::find(group.begin(), group.end(), name) != group.end();
}

// For group A, sums 0, 1 and 2 have their own rows; from 3 on it shares the 2250 of everyone else.
BossStats AxeBoss(bool groupA, int s) {
  if (groupA && s == 0) return {2000, 26};
  if (groupA && s == 1) return {2450, 22};
  if (groupA && s == 2) return {2812, 30};
  return {2250, 30};
}

// In group A, 0 gives 2250, 1 to 3 give 3500, and 4 or more give 4250.
int BomberBoss(bool groupA, int s) {
  if (!groupA || s >= 5) return 4250;
  if (s == 0) return 2250;
  return s <= 3 ? 3500 : 4250;
}

// Goes by two names, not by the whole group: 0 gives 3000, 1 to 4 give 5750, 5 or more give 5000.
int MachineGunBoss(const std::string& name, int s) {
  if (name != "Mark" && name != "Skylar") return 5000;
  if (s == 0) return 3000;
  return s <= 4 ? 5750 : 5000;
}

int KatanaBoss(bool groupA, bool groupB, int s) {
  if (groupA) return s <= 4 ? 5500 : 7000;
  if (groupB && s == 0) return 8000;
  return 7000;
}

// Group A has 3500 up to a sum of 4 and 6000 from 5; group B has 4750 only at 0.
int NinjaBoss(bool groupA, bool groupB, int s) {
  if (groupA && s <= 4) return 3500;
  if (groupB && s == 0) return 4750;
  return 6000;
}

}  // namespace

BossStats BossStatsFor(Type boss, const HeroLevels& hero) {
  const bool groupA = In(kGroupA, hero.heroName), groupB = In(kGroupB, hero.heroName);
  const int s = hero.levelSum;
  switch (boss) {
    case Type::Boss_1_6:
      return AxeBoss(groupA, s);
    case Type::Boss_2_4:
      return {BomberBoss(groupA, s), 0};
    case Type::Boss_2_9:
      return {MachineGunBoss(hero.heroName, s), 0};
    case Type::Boss_3_12:
      return {KatanaBoss(groupA, groupB, s), 0};
    case Type::Boss_3_6:
      return {NinjaBoss(groupA, groupB, s), 0};
    default:
      return {};
  }
}

HeroLevels CurrentHeroLevels() {
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  HeroUpgrade* upgrade = hero ? hero->GetComponent<HeroUpgrade>() : nullptr;
  // Without a hero or its upgrades the default levels are used, so the hero should exist before a
  // boss starts.
  if (!upgrade) return {};
  HeroInfo& info = upgrade->myHeroInfo;
  return {info.heroName, info.currentPunchLevel() + info.currentKickLevel() + info.currentHealthLevel()};
}

void ApplyBossHitPoints(HealthSystem& health, int hitPoints) {
  // A multiplier below 1 counts as 1; 3500 with a multiplier of 2 gives 7000. Current health is
  // filled up too, so a call in mid-fight would heal the boss.
  health.MaxHp = hitPoints * std::max(1, GameConstants::curHealthMultiplier.Get());
  health.CurrentHp = health.MaxHp;
  health.SendHealthUpdateEvent();
}
