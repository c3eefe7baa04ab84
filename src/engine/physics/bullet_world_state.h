#pragma once

// The Bullet driver's bookkeeping; internal to the driver (Bullet headers are private to it).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace bullet {

struct BodySlot;

// What the driver keeps for one registered collider.
struct ColliderSlot {
  Collider* collider = nullptr;
  uint64_t serial = 0;  // join order: the dispatch and query order
  ColliderShape shape;
  Vector3 scale;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> own;  // for level geometry and a body's further colliders
  BodySlot* body = nullptr;
  bool primary = false;  // its shape is the body's shape
  bool inWorld = false;  // own object added to the Bullet world
  int layer = 0;
  bool trigger = false;
  btTransform offset = btTransform::getIdentity();         // centre offset in object space
  btTransform inverseOffset = btTransform::getIdentity();  // for writing a body's pose back
  Pose lastPose;                                           // object pose when the own object was last placed
  bool placed = false;
  uint64_t syncedStamp = 0;  // transform stamp when the own object was last placed
  uint64_t listensStep = 0;  // the contact step that last asked whether its side listens
  bool listens = false;      // the answer then

  btCollisionObject* object() const;
  // Part of a dynamic (not kinematic) body.
  bool dynamic() const;
};

// What the driver keeps for one registered body.
struct BodySlot {
  Rigidbody* rb = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> bt;
  ColliderSlot* primary = nullptr;
  bool inWorld = false;
  bool needsReadd = true;
  bool placed = false;
  bool kinematic = false;
  float mass = -1, drag = -1, angularDrag = -1, dampingStep = -1;
  uint32_t constraints = ~0u;
  bool useGravity = true;
  Vector3 gravity{1e30f, 0, 0};
  Pose lastPose;
  uint64_t syncedStamp = 0;  // transform stamp when its pose was last synced
  Vector3 preStepVelocity;
};

// A touching pair of colliders, a ordered before b. A record lives from the step that finds the
// pair touching to the step that first finds it apart, and is brought up to date in place meanwhile.
struct ContactRecord {
  uint64_t a = 0, b = 0;
  bool trigger = false;
  ColliderSlot* slotA = nullptr;  // the driver's slots of the pair, valid while the record is kept
  ColliderSlot* slotB = nullptr;
  Handle<Collider> colliderA, colliderB;
  Handle<Rigidbody> bodyA, bodyB;
  Vector3 point;
  Vector3 normal;            // from b towards a
  Vector3 relativeVelocity;  // a's body velocity minus b's
  uint64_t firstStep = 0;    // the contact step that found the pair touching first
  uint64_t seenStep = 0;     // the latest contact step that found it touching
  int manifold = 0;          // where its manifold stood among Bullet's then
  bool dropped = false;      // a collider of the pair left the world while contacts were being told
  bool operator<(const ContactRecord& o) const {
    if (a != o.a) return a < o.a;
    if (b != o.b) return b < o.b;
    return trigger < o.trigger;
  }
  bool SamePair(const ContactRecord& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
};

// Decides which pairs of Bullet objects the broadphase keeps: layer matrix, no pair within one
// body, no pair between two pieces of level geometry.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

Pose ObjectPose(const GameObject& object);

}  // namespace bullet

struct BulletPhysicsWorld::Impl {
  explicit Impl(World& w);
  ~Impl();

  // Bullet's pools of contact manifolds and pair algorithms, sized for a level's few hundred touching
  // pairs rather than Bullet's 4096 each, which every new world would have to touch page by page.
  // Past them Bullet takes memory from the heap, so a crowded world behaves the same.
  static btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }

  World* world;
  int hookId = 0;
  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  bullet::PairFilter filter;
  btEmptyShape emptyShape;

  std::vector<std::unique_ptr<bullet::ColliderSlot>> colliders;  // join order
  std::vector<const int*> colliderLayers;  // each collider's object's layer, beside it in join order
  std::unordered_map<const Collider*, bullet::ColliderSlot*> colliderIndex;
  std::vector<std::unique_ptr<bullet::BodySlot>> bodies;  // join order
  std::unordered_map<const Rigidbody*, bullet::BodySlot*> bodyIndex;
  std::vector<bullet::ContactRecord> contacts;  // in pair order: touching at the last step, or ended by it
  std::vector<bullet::ContactRecord> entering;  // pairs found touching first, while contacts are found
  std::vector<size_t> recordOfManifold;         // per manifold of the last step, where its record stands now
  uint64_t contactStep = 0;                     // counts the steps whose contacts were found
  bool dispatching = false;
  uint64_t nextSerial = 1;
  uint64_t matrixVersion = 0;
  Vector3 gravity;
  bool bindingsDirty = false;
  bool bodiesCarryColliders = false;  // some body has colliders besides its own shape
  // Latest transform stamp when the last sync began, or when a step wrote back the poses Bullet
  // holds and nothing else had moved.
  uint64_t syncedPoseStamp = 0;

  // Membership (bullet_physics_world.cpp).
  void Detach(bullet::ColliderSlot& c);
  void Attach(bullet::ColliderSlot& c, bullet::BodySlot* body, bool primary);
  void Rebind();
  void ReaddBody(bullet::BodySlot& b);
  void AddOwn(bullet::ColliderSlot& c);
  void RemoveOwn(bullet::ColliderSlot& c);

  // Syncing game state in and out (bullet_sync.cpp).
  // Brings Bullet up to date with what changed since the last sync: bindings, collider geometry and
  // the poses of moved transforms; a step also takes the bodies' settings, the colliders' flags and
  // layers and the bodies' pending moves (queries read flags and layers from the colliders themselves).
  void SyncIn(float dt, bool stepping, int shapeLayers = LayerMask::kEverything);
  // Syncs for a query of those layers: colliders it cannot find keep their old geometry until later.
  void SyncForQuery(int layerMask);
  // Takes gravity and the layer matrix; true when the matrix changed since the last step.
  bool SyncWorldSettings();
  // Each returns true when it rebuilt the collider's shape.
  bool SyncCollider(bullet::ColliderSlot& c, bool moved, bool stepping, bool refilter, int shapeLayers);
  // Compares only the geometry of colliders on those layers: a query's sync when nothing moved.
  bool SyncShapesOn(int layers);
  void SyncBody(bullet::BodySlot& b, float dt, bool stepping);
  bool SyncShape(bullet::ColliderSlot& c);
  void SyncFlags(bullet::ColliderSlot& c, bool refilter);
  void SyncOwnPose(bullet::ColliderSlot& c);
  void SyncBodySettings(bullet::BodySlot& b, float dt);
  void SyncBodyPose(bullet::BodySlot& b, bool stepping);
  void ApplyPending(bullet::BodySlot& b);
  void SyncOut();

  // Contacts (bullet_contacts.cpp).
  // Brings the records up to date with Bullet's manifolds after a step, new pairs in their place.
  void UpdateContacts();
  // The record of that pair, or nullptr; looks first where the record of the manifold at that
  // index stood last step (manifolds keep their places while the pairs stay).
  bullet::ContactRecord* FindContact(uint64_t a, uint64_t b, bool trigger, int manifold);
  void DispatchContacts();
  // Drops the collider's contacts without exit callbacks.
  void ForgetContacts(uint64_t serial);
  // Whether the slot's object or its body's object has a contact callback, asked once per step:
  // valid only until the first callback of the step has run.
  bool ListensAsFound(bullet::ColliderSlot& slot) const;
  // Neither collider of the pair has left the world.
  static bool StillRegistered(const bullet::ContactRecord& r);
};

}  // namespace engine
