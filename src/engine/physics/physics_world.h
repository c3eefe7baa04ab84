#pragma once

#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// The simulation behind Rigidbody and Collider components, installed as a world service.
// Drivers step once per physics step and then send the contact callbacks.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;

  // Components call these from OnEnable and OnDisable; adding twice or removing an unknown
  // component is harmless. Removal drops the component's contacts without exit callbacks.
  virtual void AddCollider(Collider& collider) = 0;
  virtual void RemoveCollider(Collider& collider) = 0;
  virtual void AddBody(Rigidbody& body) = 0;
  virtual void RemoveBody(Rigidbody& body) = 0;

  // Advances the simulation by dt seconds and sends the contact callbacks.
  virtual void Step(float dt) = 0;
  // Brings the simulation up to date with transforms, shapes, layers and flags changed by hand.
  virtual void SyncTransforms() = 0;

  // Colliders on the mask's layers that overlap the volume, in the order they joined the world.
  virtual std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                            int layerMask, QueryTriggers triggers) = 0;
  virtual std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                               QueryTriggers triggers) = 0;
  // The capsule runs between the centres of its end spheres, start and end.
  virtual std::vector<Collider*> OverlapCapsule(Vector3 start, Vector3 end, float radius, int layerMask,
                                                QueryTriggers triggers) = 0;
  // Every hit of a ray of length maxDistance (direction need not be unit length), nearest first.
  // A ray that starts inside a collider does not hit that collider.
  virtual std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                             int layerMask, QueryTriggers triggers) = 0;
  // The nearest hit of the same ray, leaving out the colliders of ignored and its children (none
  // when ignored is nullptr); false when nothing is hit. Written to hit when given.
  virtual bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                       QueryTriggers triggers, const GameObject* ignored, RaycastHit* hit) = 0;
};

}  // namespace engine
