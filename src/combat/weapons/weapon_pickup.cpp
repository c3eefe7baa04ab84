/*
 * Offers a weapon to the hero and hands it over once. LateUpdate compares the distance with the
 * range and sends a message only on a crossing, using playerinRange to remember which side was
 * last reported. OnPickup and OnPickupByAI both go through Take, give the record away and then
 * destroy the pick-up.
 */
#include "combat/weapons/weapon_pickup.h"

#include "combat/units/enemy_unit.h"
#include "combat/units/hero_unit.h"
#include "combat/weapons/weapon.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

void WeaponPickup::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnPickup", &WeaponPickup::OnPickup);
  m.Add("OnPickupByAI", &WeaponPickup::OnPickupByAI);
}

void WeaponPickup::Awake() {
  FindPlayers();
  if (weapon && (weapon->weaponName == "Crate" || weapon->weaponName == "CrateSmash"))
    transform().SetRotation(engine::Quaternion::identity());
}

// Prefers the player known to the GameManager and falls back to the tag when there is none yet.
// The list ends up with one entry or none.
void WeaponPickup::FindPlayers() {
  Players.clear();
  engine::GameObject* hero = nullptr;
  if (GameManager* level = GameManager::instance.Get(); level && level->player)
    hero = &level->player->HeroObject();
  else
    hero = engine::GameObject::FindWithTag("Player");
  if (hero) Players.emplace_back(hero);
}

void WeaponPickup::LateUpdate() {
  // A pick-up placed before the hero arrived looks again until it knows one.
  if (Players.empty()) FindPlayers();
  for (const auto& player : Players) {
    if (!player) continue;
    const float d = engine::Vector3::Distance(player->transform().position(), transform().position());
    // With a range of 1, coming to 0.9 sends ItemInRange once; staying there sends nothing more,
    // and moving to 1.2 sends ItemOutOfRange.
    if (d < pickUpRange && !playerinRange) {
      playerinRange = player;
      player->SendMessage("ItemInRange", &gameObject());
      return;
    }
    if (d > pickUpRange && playerinRange) {
      player->SendMessage("ItemOutOfRange", &gameObject());
      playerinRange.Reset();
    }
  }
}

bool WeaponPickup::Take() {
  if (picked) return false;
  // Set before the effects, so a second request, from the hero or an enemy, is refused even if the
  // object has not been removed yet.
  picked = true;
  if (!pickupEffect.empty()) engine::Templates::Instantiate(pickupEffect, transform().position());
  if (!SFX.empty()) GlobalAudioPlayer::PlaySFX(SFX);
  return true;
}

void WeaponPickup::OnPickup(engine::GameObject* player) {
  if (!Take()) return;
  if (player) GiveWeaponToPlayer(*player);
  engine::Destroy(&gameObject());
}

void WeaponPickup::OnPickupByAI(engine::GameObject* ai) {
  if (!Take()) return;
  if (ai) GiveWeaponToAI(*ai);
  engine::Destroy(&gameObject());
}

void WeaponPickup::GiveWeaponToPlayer(engine::GameObject& player) {
  if (auto* hero = player.GetComponent<HeroUnit>(); hero && weapon) hero->equipWeapon(weapon);
}

void WeaponPickup::GiveWeaponToAI(engine::GameObject& ai) {
  if (auto* enemy = ai.GetComponent<EnemyUnit>(); enemy && weapon) enemy->equipWeapon(weapon);
}
