/*
 * Registers a collider with the current world's physics service while it is enabled, and finds its
 * body by searching up the hierarchy.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object, so an enabled body there wins over one on a parent.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>())
      if (body->isActiveAndEnabled()) return body;
  return nullptr;
}

void Collider::OnEnable() {
  if (auto* physics = World::Current().Service<PhysicsWorld>()) physics->AddCollider(*this);
}

void Collider::OnDisable() {
  if (auto* physics = World::Current().Service<PhysicsWorld>()) physics->RemoveCollider(*this);
}

}  // namespace engine
