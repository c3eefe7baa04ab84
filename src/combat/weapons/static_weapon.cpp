/*
 * Turns a player's trigger contact into two calls on its PlayerCombat, the damaging hit first and
 * the knockdown second, and ignores a player object without that component.
 */
#include "combat/weapons/static_weapon.h"

#include "combat/units/damage_object.h"
#include "combat/hero/player_combat.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void StaticWeapon::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  auto* hero = other.gameObject().GetComponent<PlayerCombat>();
  if (!hero) return;
  DamageObject d(kDamage, &gameObject());
  d.knockDown = true;
  hero->Hit(d);
  hero->Knockdown(&gameObject());
}
