/*
 * Hit stores a push in addForce and FixedUpdate spends it as a velocity, so a later hit before
 * that step replaces the earlier push.
 */
#include "combat/pickups/training_dummy.h"

#include "core/audio/global_audio_player.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

void TrainingDummy::Awake() { animator = gameObject().GetComponentInChildren<engine::Animator>(true); }

void TrainingDummy::Hit(DamageObject& d) {
  engine::Animator* anim = animator.Get();
  if (!anim) return;
  anim->SetTrigger("Hit");
  GlobalAudioPlayer::PlaySFXAtPosition(HitSound, transform().position());
  // Knock-back 5 from smaller x gives +5 along the right axis; a missing inflictor counts as the
  // other side.
  const bool fromLeft = d.inflictor && d.inflictor->transform().position().x < transform().position().x;
  const float side = fromLeft ? -1.0f : 1.0f;
  addForce = transform().right() * (-d.knockBackForce * side);
}

void TrainingDummy::FixedUpdate() {
  // Zero means no push is pending, which leaves the body's own velocity alone.
  if (addForce == engine::Vector3::zero()) return;
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(addForce);
  addForce = engine::Vector3::zero();
}
