/*
 * Carries a hero's saved upgrade stats into its health and combat components. Start reads the
 * stats and looks up both components, then schedules UpdatePlayerStats by name, so the string
 * passed to Invoke must match the registered one.
 */
#include "core/catalogue/hero_upgrade.h"

#include <vector>

#include "combat/hero/player_combat.h"
#include "combat/units/health_system.h"

namespace {
// Overwrites the damage of every attack in every set, so differences between the steps of a combo
// are lost.
void SetDamage(std::vector<ComboSet>& sets, int damage) {
  for (ComboSet& set : sets)
    for (DamageObject& attack : set.combo) attack.damage = damage;
}
}  // namespace

void HeroUpgrade::RegisterMethods(engine::MethodTable& m) {
  m.Add("UpdatePlayerStats", &HeroUpgrade::UpdatePlayerStats);
}

void HeroUpgrade::Start() {
  player = GetComponent<PlayerCombat>();
  myHeroInfo.AssignStatsFromSaveData();
  health = GetComponent<HealthSystem>();
  Invoke("UpdatePlayerStats", 0.5f);
}

void HeroUpgrade::UpdatePlayerStats() {
  // The two handles are checked separately, so a hero without a HealthSystem still gets its attack
  // damage.
  if (HealthSystem* hp = health.Get()) {
    hp->MaxHp = myHeroInfo.currentHealth;
    hp->CurrentHp = hp->MaxHp;
  }
  PlayerCombat* combat = player.Get();
  if (!combat) return;
  const int punch = myHeroInfo.currentPunchPower, kick = myHeroInfo.currentKickPower;
  SetDamage(combat->PunchComboSet, punch);
  SetDamage(combat->KickComboSet, kick);
  combat->GroundPunchData.damage = punch;
  combat->GroundKickData.damage = kick;
  combat->GrabKickData.damage = punch;
  combat->JumpKickData.damage = kick;
  combat->weaponDamage = myHeroInfo.currentWeaponDamage;
}
