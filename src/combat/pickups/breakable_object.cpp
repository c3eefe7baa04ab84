#include "combat/pickups/breakable_object.h"

#include "core/audio/global_audio_player.h"
#include "core/catalogue/inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"

void BreakableObject::Hit(DamageObject& d) {
  const engine::Vector3 at = transform().position();
  if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, at);
  // A prop pays its loot once: gems are bought with money, so a prop must not be a farm.
  if (broken_) return;
  broken_ = true;
  engine::GameObject* debris = Inventory::instance ? Inventory::instance->Reward(&gameObject()) : nullptr;
  if (debris && orientToImpactDir && d.inflictor) {
    // An attacker straight above or below counts as on the right: no direction, no turn.
    const float side = d.inflictor->transform().position().x < at.x ? -1.0f : 1.0f;
    debris->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward() * side));
  }
  if (destroyOnHit) engine::Destroy(&gameObject());
}
