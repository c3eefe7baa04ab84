/*
 * Answers overlap and ray queries against the Bullet world. Each query calls SyncForQuery, then
 * hands Bullet a callback whose QueryFilter turns objects into collider slots or rejects them.
 * Overlaps test a temporary shape and return each collider once, in join order. Rays return either
 * all hits, sorted by distance and then join order, or just the nearest, with the same tie rule.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_world_state.h"
#include "engine/physics/layer_mask.h"

namespace engine {

using bullet::ColliderSlot;
using bullet::FromBt;
using bullet::ToBt;

namespace {

// Query contacts deeper than this count as overlaps (touching surfaces included).
constexpr float kOverlapTolerance = 1e-4f;

// True when object is root or one of its children, at any depth.
bool IsUnder(const GameObject& object, const GameObject& root) {
  // The walk starts at the object itself, so root counts as being under root.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// Decides which objects a query may see. The callbacks apply it twice: in needsCollision, where it
// replaces Bullet's group and mask test and spares the exact shape test, and again on each result
// to get the slot.
struct QueryFilter {
  int layerMask;
  QueryTriggers triggers;
  const GameObject* ignored = nullptr;  // with its children, left out of the query

  const ColliderSlot* Accept(const btCollisionObject* object) const {
    // Layer and trigger flag are read from the collider: a query sees them as they are now, while
    // the driver takes them in only at the next step.
    auto* slot = static_cast<const ColliderSlot*>(object->getUserPointer());
    // The slot is null for a body that has no primary collider.
    if (!slot || !LayerMask(layerMask).Contains(slot->collider->gameObject().layer)) return nullptr;
    if (slot->collider->isTrigger && triggers == QueryTriggers::Ignore) return nullptr;
    if (ignored && IsUnder(slot->collider->gameObject(), *ignored)) return nullptr;
    return slot;
  }
};

// Collects the slots touching the query object. Bullet reports once per contact point, so a box
// resting on a face can be found several times; InJoinOrder removes the repeats.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* query;
  std::vector<const ColliderSlot*> found;

  OverlapCallback(QueryFilter f, const btCollisionObject* q) : filter(f), query(q) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accept(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // The distance is negative when the shapes penetrate: -0.01 and 0.00005 count, 0.001 does not.
    if (cp.getDistance() > kOverlapTolerance) return 0;
    // Bullet may pass the query object on either side, so the other one is found by comparing
    // addresses.
    const btCollisionObject* other =
        w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
    if (const ColliderSlot* slot = filter.Accept(other)) found.push_back(slot);
    return 0;
  }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
  struct Hit {
    const ColliderSlot* slot;
    btScalar fraction;
    btVector3 normal;
  };
  QueryFilter filter;
  std::vector<Hit> hits;

  explicit RayCallback(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accept(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const ColliderSlot* slot = filter.Accept(r.m_collisionObject);
    if (!slot) return m_closestHitFraction;
    // Depending on the shape, Bullet gives the normal in world space or in the object's own; the
    // latter is turned by the object's rotation.
    btVector3 normal = normalInWorldSpace
                           ? r.m_hitNormalLocal
                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({slot, r.m_hitFraction, normal});
    return m_closestHitFraction;  // keep looking: every hit is wanted
  }
};

// Keeps only the nearest hit; of hits at one distance, the collider that joined the world first.
struct ClosestRayCallback : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  const ColliderSlot* slot = nullptr;
  // Part of the ray's length, from 0 at the origin to 1 at the end.
  btScalar fraction = 1;
  btVector3 normal;

  explicit ClosestRayCallback(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accept(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const ColliderSlot* hit = filter.Accept(r.m_collisionObject);
    if (!hit) return m_closestHitFraction;
    // Bullet's order of hits must not show in the result. If serial 7 is hit at 0.25 and then
    // serial 4 at 0.25 too, serial 4 replaces it; a hit at 0.3 is turned down.
    const bool nearer = !slot || r.m_hitFraction < fraction || (r.m_hitFraction == fraction && hit->serial < slot->serial);
    if (!nearer) return m_closestHitFraction;
    slot = hit;
    fraction = r.m_hitFraction;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Later shapes are tested only up to here; ties still arrive, so the join order can decide them.
    m_closestHitFraction = std::nextafter(fraction, btScalar(2));
    return m_closestHitFraction;
  }
};

// Equal serials mean the same slot, so sorting puts repeats side by side for unique to drop: 5, 2,
// 5 becomes 2, 5.
std::vector<Collider*> InJoinOrder(std::vector<const ColliderSlot*> slots) {
  std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::vector<Collider*> colliders;
  colliders.reserve(slots.size());
  for (const ColliderSlot* s : slots) colliders.push_back(s->collider);
  return colliders;
}

std::vector<Collider*> Overlap(btDiscreteDynamicsWorld& dynamics, btCollisionShape& shape,
                               const btTransform& pose, QueryFilter filter) {
  // This object is never added to the world; contactTest only borrows it, so shape and query need
  // to live just for this call.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  OverlapCallback callback(filter, &query);
  dynamics.contactTest(&query, callback);
  return InJoinOrder(std::move(callback.found));
}

// A finite ray keeps its length; an endless one stops just past the far corner of everything in the world.
float RayLength(btBroadphaseInterface& broadphase, Vector3 origin, float maxDistance) {
  // Bullet needs a finite end point, and hit distances are a fraction times this length, so
  // infinity cannot be passed on.
  if (std::isfinite(maxDistance)) return maxDistance;
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  btVector3 o = ToBt(origin);
  // Takes the farther side of the bounds on each axis. From x = 2 with bounds -10 to 6 that is 12;
  // with 3 and 4 on the other axes the length is 13, and the ray gets 14.
  btVector3 far(std::max(std::fabs(lo.x() - o.x()), std::fabs(hi.x() - o.x())),
                std::max(std::fabs(lo.y() - o.y()), std::fabs(hi.y() - o.y())),
                std::max(std::fabs(lo.z() - o.z()), std::fabs(hi.z() - o.z())));
  return far.length() + 1;
}

}  // namespace

std::vector<Collider*> BulletPhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents,
                                                      Quaternion rotation, int layerMask,
                                                      QueryTriggers triggers) {
  impl_->SyncForQuery(layerMask);
  // Negative extents count by their size, and zero becomes a very thin box instead of a degenerate
  // one.
  Vector3 half{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
               std::max(std::fabs(halfExtents.z), 1e-4f)};
  btBoxShape box(ToBt(half));
  // Bullet keeps a box's outer size and shrinks its core by the margin. Capping the margin at the
  // smallest half extent stops the core from going negative: a half extent of 0.01 gets a margin
  // of 0.01.
  box.setMargin(std::min({0.04f, half.x, half.y, half.z}));
  return Overlap(impl_->dynamics, box, btTransform(ToBt(rotation.normalized()), ToBt(center)),
                 {layerMask, triggers});
}

std::vector<Collider*> BulletPhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                         QueryTriggers triggers) {
  impl_->SyncForQuery(layerMask);
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Overlap(impl_->dynamics, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)),
                 {layerMask, triggers});
}

std::vector<Collider*> BulletPhysicsWorld::OverlapCapsule(Vector3 start, Vector3 end, float radius,
                                                          int layerMask, QueryTriggers triggers) {
  impl_->SyncForQuery(layerMask);
  Vector3 axis = end - start;
  float length = axis.magnitude();
  // Bullet's height is the distance between the centres of the end spheres. From y = 0 to y = 2
  // with radius 0.5 it is 2, and the capsule reaches from -0.5 to 2.5.
  btCapsuleShape capsule(std::max(radius, 1e-4f), length);
  // Bullet's capsule stands along Y and is centred on its origin, hence the turn here and the
  // midpoint below. When the ends nearly coincide there is no direction to divide out, and the
  // shape is practically a sphere, so no turn is needed.
  btQuaternion turn =
      length > 1e-6f ? shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length)) : btQuaternion::getIdentity();
  return Overlap(impl_->dynamics, capsule, btTransform(turn, ToBt((start + end) * 0.5f)),
                 {layerMask, triggers});
}

std::vector<RaycastHit> BulletPhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                       int layerMask, QueryTriggers triggers) {
  impl_->SyncForQuery(layerMask);
  const Vector3 dir = direction.normalized();
  // Written as a negated test so that NaN is refused along with zero and negative distances;
  // infinity passes and is handled by RayLength.
  if (dir == Vector3::zero() || !(maxDistance > 0)) return {};
  const float length = RayLength(impl_->broadphase, origin, maxDistance);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCallback callback({layerMask, triggers});
  impl_->dynamics.rayTest(from, to, callback);
  std::vector<RaycastHit> hits;
  std::vector<uint64_t> serials;
  for (const auto& h : callback.hits) {
    RaycastHit hit;
    hit.collider = h.slot->collider;
    hit.distance = h.fraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromBt(h.normal.normalized());
    hits.push_back(hit);
    serials.push_back(h.slot->serial);
  }
  // Indices are sorted instead of the hits, because a RaycastHit does not carry the serial that
  // settles ties.
  std::vector<size_t> order(hits.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return hits[a].distance != hits[b].distance ? hits[a].distance < hits[b].distance
                                                : serials[a] < serials[b];
  });
  std::vector<RaycastHit> sorted;
  for (size_t i : order) sorted.push_back(hits[i]);
  return sorted;
}

bool BulletPhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                 QueryTriggers triggers, const GameObject* ignored, RaycastHit* hit) {
  impl_->SyncForQuery(layerMask);
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
  const float length = RayLength(impl_->broadphase, origin, maxDistance);
  // The ignored object and its children are filtered out during the test, so they cannot hide a
  // collider behind them.
  ClosestRayCallback callback({layerMask, triggers, ignored});
  impl_->dynamics.rayTest(ToBt(origin), ToBt(origin + dir * length), callback);
  if (!callback.slot) return false;
  // A caller that only wants a yes or no may pass null. On a miss the hit is left untouched.
  if (hit) {
    hit->collider = callback.slot->collider;
    hit->distance = callback.fraction * length;
    hit->point = origin + dir * hit->distance;
    hit->normal = FromBt(callback.normal.normalized());
  }
  return true;
}

}  // namespace engine
