/*
 * Swaps a rigid body's mass and drag on contact with the hero: Start applies the loose values,
 * OnCollisionEnter the held ones and OnCollisionExit the loose ones again, through Set.
 */
#include "combat/pickups/crate.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

void Crate::Start() {
  rb = GetComponent<engine::Rigidbody>();
  Set(kMass, kDrag);
}

void Crate::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Player")) Set(kHeldMass, kHeldDrag);
}

void Crate::OnCollisionExit(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Player")) Set(kMass, kDrag);
}

void Crate::Set(float mass, float drag) {
  if (engine::Rigidbody* body = rb.Get()) {
    body->mass = mass;
    body->drag = drag;
  }
}
