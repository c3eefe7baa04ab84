#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {

class World;

// The physics world over Bullet. Install puts it on a world as its PhysicsWorld service and hooks
// its step into FramePhase::PhysicsStep with the clock's fixed step. Colliders and bodies that
// exist before the install are picked up by it; later ones join through their OnEnable.
//
// Each step: bodies, colliders, layers and flags changed by game code are synced in; transforms
// moved by hand move their bodies; one Bullet step of dt runs; dynamic bodies write their poses
// back to their transforms; then the contact callbacks run. Contacts are dispatched in the order of
// their collider pairs, each pair ordered by when its colliders joined the world, so the same
// inputs always give the same callbacks and the same state. Per pair: enter on the first step of
// contact, stay on every later one, exit on the first step without it; the lower-ordered
// collider's object is told first. Trigger contacts need a body on at least one side; solid ones
// need a dynamic (not kinematic) body. A collider that becomes a trigger while touching ends its
// solid contact and enters as a trigger on the next step.
class BulletPhysicsWorld : public PhysicsWorld {
 public:
  explicit BulletPhysicsWorld(World& world);
  ~BulletPhysicsWorld() override;

  // Installs a Bullet physics world on the world, or returns the one already installed.
  static PhysicsWorld& Install(World& world);

  void AddCollider(Collider& collider) override;
  void RemoveCollider(Collider& collider) override;
  void AddBody(Rigidbody& body) override;
  void RemoveBody(Rigidbody& body) override;
  void Step(float dt) override;
  void SyncTransforms() override;
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, int layerMask,
                                    QueryTriggers triggers) override;
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                       QueryTriggers triggers) override;
  std::vector<Collider*> OverlapCapsule(Vector3 start, Vector3 end, float radius, int layerMask,
                                        QueryTriggers triggers) override;
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                     QueryTriggers triggers) override;
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers,
               const GameObject* ignored, RaycastHit* hit) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
