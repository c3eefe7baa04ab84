/*
 * Heals a hero found by distance, with no collider involved. Awake and LateUpdate maintain the
 * list of tagged players, and the first living one in range goes to AddHealthToPlayer, which
 * heals, plays the effects and destroys the box.
 */
#include "combat/pickups/health_pickup.h"

#include "combat/units/health_system.h"
#include "combat/units/hero_unit.h"
#include "core/audio/global_audio_player.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace {
std::vector<engine::Handle<engine::GameObject>> TaggedPlayers() {
  std::vector<engine::Handle<engine::GameObject>> players;
  for (engine::GameObject* player : engine::GameObject::FindGameObjectsWithTag("Player"))
    players.push_back(player);
  return players;
}

// Either component can report death. An object with neither counts as alive.
bool LiesDead(const engine::GameObject& player) {
  const auto* health = player.GetComponent<HealthSystem>();
  const auto* unit = player.GetComponent<HeroUnit>();
  return (health && health->isDead()) || (unit && unit->IsDead());
}
}  // namespace

void HealthPickup::Awake() { Players = TaggedPlayers(); }

void HealthPickup::LateUpdate() {
  // A level places its pick-ups before its hero comes in: look again until one is known.
  std::erase_if(Players, [](const engine::Handle<engine::GameObject>& p) { return !p; });
  // The tag search repeats only while the list is empty; dropping dead handles first lets a
  // replaced hero be found.
  if (Players.empty()) Players = TaggedPlayers();
  for (const auto& handle : Players) {
    engine::GameObject* player = handle.Get();
    if (!player || LiesDead(*player)) continue;
    // The comparison is strict: with range 1, a hero at exactly 1.0 is still out of reach.
    if (engine::Vector3::Distance(player->transform().position(), transform().position()) < pickUpRange) {
      AddHealthToPlayer(*player);
      // Stopping here keeps one box from healing two heroes in the same frame.
      return;
    }
  }
}

void HealthPickup::AddHealthToPlayer(engine::GameObject& player) {
  if (auto* health = player.GetComponent<HealthSystem>())
    health->AddHealth(RestoreHP);
  else
    engine::Log::Info("no health system found on GameObject '" + player.name + "'.");
  const engine::Vector3 at = transform().position();
  if (!pickupEffect.empty()) engine::Templates::Instantiate(pickupEffect, at);
  if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, at);
  engine::Destroy(&gameObject());
}
