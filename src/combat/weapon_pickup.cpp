/*
 * Gives the weapon to the enemy that sends "OnPickupByAI", with optional effect and sound.
 */
#include "combat/weapon_pickup.h"

#include "combat/enemy_ai.h"
#include "core/global_audio_player.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

void WeaponPickup::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnPickupByAI", &WeaponPickup::OnPickupByAI);
}

void WeaponPickup::OnPickupByAI(engine::GameObject* ai) {
  if (picked) return;
  // Set first, so a second message before the object is gone does nothing.
  picked = true;
  if (!pickupEffect.empty()) engine::Templates::Instantiate(pickupEffect, transform().position());
  if (!SFX.empty()) GlobalAudioPlayer::PlaySFX(SFX);
  // A null ai still uses up the pick-up.
  if (ai) GiveWeaponToAI(*ai);
  engine::Destroy(&gameObject());
}

void WeaponPickup::GiveWeaponToAI(engine::GameObject& ai) {
  if (auto* enemy = ai.GetComponent<EnemyAI>(); enemy && weapon) enemy->equipWeapon(weapon);
}
