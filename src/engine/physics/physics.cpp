/*
 * Forwards static calls from game code to the current world's physics. Spatial queries and
 * SyncTransforms go through Driver(), which looks the service up again on each call, so no pointer
 * outlives a change of world. Gravity and the layer matrix live in PhysicsSettings instead and can
 * be set before a PhysicsWorld is installed.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/physics/physics_settings.h"

namespace engine {

namespace {

PhysicsWorld* Driver() {
  World* world = World::CurrentOrNull();
  // A missing world and a world without the service end the same way: one logged error and
  // nullptr, which each caller turns into an empty or false result.
  PhysicsWorld* driver = world ? world->Service<PhysicsWorld>() : nullptr;
  if (!driver) Log::Error("physics query without an installed physics world");
  return driver;
}

}  // namespace

PhysicsSettings& PhysicsSettings::Current() {
  static PerWorld<PhysicsSettings> settings;
  return settings.Get();
}

Vector3 Physics::gravity() { return PhysicsSettings::Current().gravity; }

void Physics::SetGravity(Vector3 gravity) { PhysicsSettings::Current().gravity = gravity; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
    Log::Error(Str("IgnoreLayerCollision: layer out of range: ", layerA, ", ", layerB));
    return;
  }
  PhysicsSettings& s = PhysicsSettings::Current();
  if (ignore) {
    // The matrix is kept symmetric, so both rows change: ignoring layers 3 and 5 clears bit 5 of
    // collides[3] and bit 3 of collides[5]. Equal layers just touch the same bit twice.
    s.collides[layerA] &= ~(1u << layerB);
    s.collides[layerB] &= ~(1u << layerA);
  } else {
    s.collides[layerA] |= 1u << layerB;
    s.collides[layerB] |= 1u << layerA;
  }
  // Bumped even when the bits already had the requested value; rejected layers returned earlier
  // and leave it alone.
  ++s.matrixVersion;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  // LayersCollide is false for out-of-range layers, so those are reported as ignored, without a
  // log entry.
  return !PhysicsSettings::Current().LayersCollide(layerA, layerB);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                           int layerMask, QueryTriggers triggers) {
  PhysicsWorld* d = Driver();
  return d ? d->OverlapBox(center, halfExtents, rotation, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* d = Driver();
  return d ? d->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggers triggers) {
  PhysicsWorld* d = Driver();
  // Without a driver the answer is false, the same as for a capsule that touches nothing.
  return d && !d->OverlapCapsule(start, end, radius, layerMask, triggers).empty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit,
                      QueryTriggers triggers, const GameObject* ignored) {
  PhysicsWorld* d = Driver();
  // When there is no driver, hit is left unwritten.
  return d && d->Raycast(origin, direction, maxDistance, layerMask, triggers, ignored, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
  PhysicsWorld* d = Driver();
  return d ? d->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* d = Driver()) d->SyncTransforms();
}

}  // namespace engine
