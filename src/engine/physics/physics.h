#pragma once

#include <limits>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// Queries and settings of the current world's physics, for game code. Queries see transforms
// moved by hand since the last step. Without an installed PhysicsWorld they log an error and find
// nothing.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  // Stops (or restores) contacts between two layers; takes effect at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion rotation = Quaternion::identity(),
                                           int layerMask = LayerMask::kEverything,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                              int layerMask = LayerMask::kEverything,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  // True when a capsule between sphere centres start and end touches a collider of the mask.
  static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask = LayerMask::kEverything,
                           QueryTriggers triggers = QueryTriggers::Collide);
  // The nearest hit of a ray, written to hit when given; false when nothing is hit. The colliders of
  // ignored and its children are left out.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kEverything, RaycastHit* hit = nullptr,
                      QueryTriggers triggers = QueryTriggers::Collide, const GameObject* ignored = nullptr);
  // Every hit of a ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            int layerMask = LayerMask::kEverything,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  static void SyncTransforms();
};

}  // namespace engine
