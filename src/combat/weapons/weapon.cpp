/*
 * Counts down a weapon's uses and adjusts its damage record as they run out. A hit is judged for
 * knock-down on the count before wear and for the break sound on the count after it. The order of
 * the steps in onHitSomething therefore matters.
 */
#include "combat/weapons/weapon.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/scene/templates.h"

void Weapon::useWeapon() {
  engine::Log::Info(engine::Str("weapon used ", timesToUse));
  timesToUse = engine::Mathf::Clamp(timesToUse - 1, 0, 1000);
}

void Weapon::onHitSomething(bool isPlayer) {
  engine::Log::Info(engine::Str("on hit something ", timesToUse));
  // For example, an on-hit weapon with 2 uses left qualifies for the knock-down, then wears to 1
  // and receives its break sound.
  damageObject.knockDown = isPlayer && knockdownOnlyOnLastHit && timesToUse <= 3;
  if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
  if (timesToUse == 1) damageObject.hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
  if (WeaponEndState.empty() || !weaponToSpawnOnDestroy.empty() || !playerHandPrefab) return;
  engine::Templates::Instantiate(WeaponEndState, playerHandPrefab->transform().position());
}

const char* Weapon::HitSoundFor(const std::string& weaponName) {
  if (weaponName == "Pickaxe") return "PickAxeHit";
  if (weaponName == "Pan") return "PanHit";
  if (weaponName == "Axe") return "AxeHit";
  if (weaponName == "Machete") return "MachetteHit";
  if (weaponName == "Crowbar") return "CrowbarHit";
  return "";
}
