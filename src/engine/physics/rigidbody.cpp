/*
 * Collects what game code asks of a body between steps. Velocity writes, forces and moves gather
 * in pending_, which the physics driver takes at its next step, while OnEnable and OnDisable add
 * the body to and remove it from the world's PhysicsWorld.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Only the three rotation bits change; position freezes stay as they were.
  constraints = freeze ? (constraints | kFreezeRotation) : (constraints & ~kFreezeRotation);
}

bool Rigidbody::AcceptsForces() const { return !isKinematic && isActiveAndEnabled(); }

void Rigidbody::SetVelocity(Vector3 v) {
  if (!AcceptsForces()) return;
  // Stored at once so velocity() already returns it; the flag tells the driver about the write.
  velocity_ = v;
  pending_.velocitySet = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!AcceptsForces()) return;
  angularVelocity_ = w;
  pending_.angularVelocitySet = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!AcceptsForces()) return;
  switch (mode) {
    case ForceMode::Force:
      pending_.force += force;
      break;
    case ForceMode::Acceleration:
      // Multiplying by mass turns an acceleration into a force: 3 on a body of mass 2 adds 6.
      pending_.force += force * mass;
      break;
    case ForceMode::Impulse:
      pending_.impulse += force;
      break;
    case ForceMode::VelocityChange:
      pending_.impulse += force * mass;
      break;
  }
}

void Rigidbody::MovePosition(Vector3 position) {
  // Not gated by AcceptsForces, because kinematic bodies move this way too. A later call replaces
  // the earlier target.
  pending_.hasMove = true;
  pending_.movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  pending_.hasTurn = true;
  pending_.moveRotation = rotation.normalized();
}

void Rigidbody::OnEnable() {
  if (auto* physics = World::Current().Service<PhysicsWorld>()) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (auto* physics = World::Current().Service<PhysicsWorld>()) physics->RemoveBody(*this);
}

}  // namespace engine
