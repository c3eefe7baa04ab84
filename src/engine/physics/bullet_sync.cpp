/*
 * Carries game state into Bullet before a step or a query, and carries simulated poses and
 * velocities back out afterwards. Stamps, versions and last-seen values kept in the slots decide
 * what is copied, so unchanged objects cost little more than a comparison. Colliders are synced
 * before bodies, because a rebuilt shape marks its body as unplaced, without valid mass and due
 * for re-adding, and the body pass settles those marks. Queries take only geometry and poses;
 * settings, flags and requested moves wait for a step.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_world_state.h"
#include "engine/physics/physics_settings.h"

namespace engine {

using bullet::BodySlot;
using bullet::ColliderSlot;
using bullet::FromBt;
using bullet::Pose;
using bullet::ToBt;

namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 2 ? v.z : v.y; }

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, Vector3 scale) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 half = Abs(Vector3::Scale(s.size, scale)) * 0.5f;
      half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The margin is capped by the thinnest half extent, or the box inside it would have negative
      // size. Size (1, 1, 1) under scale (2, 2, 0) gives halves (1, 1, 0.0001) and a margin of
      // 0.0001.
      box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(
          std::max(s.radius * std::max({scale.x, scale.y, scale.z}), kMinExtent));
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, Component(scale, i));
      // The wider of the two cross scales sets the radius. Radius 0.5 and height 2 along y under
      // scale (1, 3, 2) give radius 1 and a cylinder of 6 - 2 = 4; a capsule too short for its
      // caps becomes a sphere.
      float radius = std::max(s.radius * across, kMinExtent);
      float cylinder = std::max(s.height * Component(scale, axis) - 2 * radius, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
  }
  return nullptr;
}

// Bullet scales velocity by (1 - damping)^dt each step; this matches a slow-down of 1 / (1 + drag dt).
float DampingFor(float drag, float dt) {
  if (drag <= 0) return 0;
  // With drag 1 and dt 0.02 the damping is 1 - (1 / 1.02)^50, about 0.63, and Bullet's power of dt
  // turns that back into a factor of 1 / 1.02 per step. dt must be above zero here.
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

void SetFlag(btCollisionObject& o, int flag, bool on) {
  int flags = o.getCollisionFlags();
  int wanted = on ? (flags | flag) : (flags & ~flag);
  if (wanted != flags) o.setCollisionFlags(wanted);
}

}  // namespace

void BulletPhysicsWorld::Impl::SyncIn(float dt, bool stepping, int shapeLayers) {
  bool rebound = bindingsDirty;
  if (bindingsDirty) Rebind();
  bool moved = Transform::latestStamp() != syncedPoseStamp;
  // Taken before the sync, so requested moves that SyncBodyPose writes to transforms count as
  // movement at the next sync.
  syncedPoseStamp = Transform::latestStamp();
  // A query must not call SyncWorldSettings: that stores the new matrix version, and the next step
  // would then miss the change and leave old pairs unfiltered.
  bool refilter = stepping && SyncWorldSettings();
  bool reshaped = false;
  if (stepping || moved) {
    for (auto& c : colliders) reshaped |= SyncCollider(*c, moved, stepping, refilter, shapeLayers);
  } else {
    reshaped = SyncShapesOn(shapeLayers);
  }
  if (!stepping && !rebound && !moved && !reshaped) return;
  for (auto& b : bodies) SyncBody(*b, dt, stepping);
}

bool BulletPhysicsWorld::Impl::SyncWorldSettings() {
  const PhysicsSettings& settings = PhysicsSettings::Current();
  if (settings.gravity != gravity) {
    gravity = settings.gravity;
    dynamics.setGravity(ToBt(gravity));
  }
  bool refilter = settings.matrixVersion != matrixVersion;
  matrixVersion = settings.matrixVersion;
  return refilter;
}

void BulletPhysicsWorld::Impl::SyncForQuery(int layerMask) {
  SyncIn(world->clock().fixedDeltaTime, false, layerMask);
}

bool BulletPhysicsWorld::Impl::SyncCollider(ColliderSlot& c, bool moved, bool stepping, bool refilter,
                                            int shapeLayers) {
  // Fields of a collider have no setters to tell of a change, so its shape is compared every time
  // it may matter.
  bool wanted = stepping || LayerMask(shapeLayers).Contains(c.collider->gameObject().layer);
  // The shape comes before the pose, since a rebuild changes the offset and clears the placed mark
  // that SyncOwnPose relies on.
  bool reshaped = wanted && SyncShape(c);
  if (stepping) SyncFlags(c, refilter);
  if (c.own && (!c.placed || (moved && c.collider->transform().poseStamp() > c.syncedStamp))) {
    SyncOwnPose(c);
    c.syncedStamp = Transform::latestStamp();
  }
  return reshaped;
}

void BulletPhysicsWorld::Impl::SyncBody(BodySlot& b, float dt, bool stepping) {
  // Settings go first because SyncBodyPose reads the kinematic flag to choose between a sweep and
  // a jump.
  if (stepping) SyncBodySettings(b, dt);
  const Rigidbody::Pending& pending = b.rb->pending();
  bool moveDue = stepping && (pending.hasMove || pending.hasTurn);
  if (moveDue || !b.placed || b.rb->transform().poseStamp() > b.syncedStamp) SyncBodyPose(b, stepping);
  // Read after the pose sync, so a requested move just written to the transform is not taken for a
  // new one.
  b.syncedStamp = Transform::latestStamp();
  // Added only once placed, so the broadphase files it where it is, as a body made there would be.
  if (b.needsReadd) ReaddBody(b);
}

bool BulletPhysicsWorld::Impl::SyncShapesOn(int layers) {
  LayerMask mask(layers);
  bool reshaped = false;
  for (size_t i = 0; i < colliders.size(); ++i) {
    // Both vectors must stay in the same order, as the layer at an index is taken to belong to the
    // collider at that index.
    if (!mask.Contains(*colliderLayers[i]) || !SyncShape(*colliders[i])) continue;
    reshaped = true;
    // Does nothing for a body's primary collider, which has no object of its own; SyncBody places
    // that one.
    SyncOwnPose(*colliders[i]);
  }
  return reshaped;
}

bool BulletPhysicsWorld::Impl::SyncShape(ColliderSlot& c) {
  ColliderShape shape = c.collider->shape();
  Vector3 scale = Abs(c.collider->transform().lossyScale());
  if (c.btShape && shape == c.shape && scale == c.scale) return false;
  std::unique_ptr<btCollisionShape> built = BuildShape(shape, scale);
  c.shape = shape;
  c.scale = scale;
  c.offset = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(shape.center, scale)));
  c.inverseOffset = c.offset.inverse();
  if (c.primary && c.body) {
    BodySlot& b = *c.body;
    // The body leaves the world before its shape is swapped, and SyncBody adds it again once it is
    // placed.
    if (b.inWorld) dynamics.removeRigidBody(b.bt.get());
    b.inWorld = false;
    b.bt->setCollisionShape(built.get());
    b.needsReadd = true;
    // No clamped mass equals -1, so the next SyncBodySettings computes the inertia anew from the
    // new shape.
    b.mass = -1;
    b.placed = false;
  } else if (c.own) {
    bool wasIn = c.inWorld;
    RemoveOwn(c);
    c.own->setCollisionShape(built.get());
    c.placed = false;
    if (wasIn) AddOwn(c);
  }
  // The old shape is freed only here, after the Bullet object has been pointed at the new one.
  c.btShape = std::move(built);
  return true;
}

void BulletPhysicsWorld::Impl::SyncFlags(ColliderSlot& c, bool refilter) {
  btCollisionObject* object = c.object();
  if (!object) return;
  c.trigger = c.collider->isTrigger;
  SetFlag(*object, btCollisionObject::CF_NO_CONTACT_RESPONSE, c.trigger);
  int layer = c.collider->gameObject().layer;
  // Bullet filters a pair when its bounds begin to overlap, so objects already overlapping need
  // removing and adding again before a new layer or matrix affects them.
  if (layer == c.layer && !refilter) return;
  c.layer = layer;
  if (c.primary) {
    if (c.body->inWorld) ReaddBody(*c.body);
  } else if (c.inWorld) {
    RemoveOwn(c);
    AddOwn(c);
  }
}

void BulletPhysicsWorld::Impl::SyncOwnPose(ColliderSlot& c) {
  if (!c.own) return;
  Pose pose = bullet::ObjectPose(c.collider->gameObject());
  // A stamp may rise without the pose changing. The compared pose excludes the centre offset, so a
  // new offset takes effect only because SyncShape clears the placed mark.
  if (c.placed && pose == c.lastPose) return;
  c.own->setWorldTransform(pose.ToBt() * c.offset);
  c.lastPose = pose;
  c.placed = true;
  // Queries search the broadphase, which would otherwise still hold the object's old bounds.
  if (c.inWorld) dynamics.updateSingleAabb(c.own.get());
}

void BulletPhysicsWorld::Impl::SyncBodySettings(BodySlot& b, float dt) {
  const Rigidbody& rb = *b.rb;
  btRigidBody& bt = *b.bt;
  // Bullet treats zero mass as static, so a dynamic body keeps at least this much. The slot's
  // starting values match no real setting, which makes the first pass apply mass and damping.
  float mass = std::max(rb.mass, 1e-4f);
  if (rb.isKinematic != b.kinematic || mass != b.mass || rb.constraints != b.constraints) {
    if (rb.isKinematic != b.kinematic) {
      bt.setLinearVelocity(btVector3(0, 0, 0));
      bt.setAngularVelocity(btVector3(0, 0, 0));
      b.needsReadd = true;  // Bullet files kinematic and dynamic bodies differently when added
    }
    b.kinematic = rb.isKinematic;
    b.mass = mass;
    b.constraints = rb.constraints;
    SetFlag(bt, btCollisionObject::CF_KINEMATIC_OBJECT, b.kinematic);
    auto axis = [&](uint32_t freeze) { return (rb.constraints & freeze) ? 0.0f : 1.0f; };
    bt.setLinearFactor(btVector3(axis(kFreezePositionX), axis(kFreezePositionY), axis(kFreezePositionZ)));
    bt.setAngularFactor(btVector3(axis(kFreezeRotationX), axis(kFreezeRotationY), axis(kFreezeRotationZ)));
    btVector3 inertia(0, 0, 0);
    if (b.kinematic) {
      bt.setMassProps(0, inertia);
      SetFlag(bt, btCollisionObject::CF_STATIC_OBJECT, false);  // zero mass marks it static otherwise
    } else {
      // Without a primary shape the inertia stays zero, which Bullet takes as infinite: torques
      // cannot turn such a body.
      if (b.primary) bt.getCollisionShape()->calculateLocalInertia(mass, inertia);
      bt.setMassProps(mass, inertia);
    }
    bt.updateInertiaTensor();
  }
  if (rb.useGravity != b.useGravity || b.gravity != gravity) {
    b.useGravity = rb.useGravity;
    b.gravity = gravity;
    // Without this flag Bullet would give the body the world's gravity again whenever it is added
    // or the world's gravity is set.
    bt.setFlags(b.useGravity ? (bt.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                             : (bt.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    bt.setGravity(b.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  }
  if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || dt != b.dampingStep) {
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.dampingStep = dt;
    bt.setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
  }
}

void BulletPhysicsWorld::Impl::SyncBodyPose(BodySlot& b, bool stepping) {
  GameObject& object = b.rb->gameObject();
  Pose target = bullet::ObjectPose(object);
  Rigidbody::Pending& pending = b.rb->pending();
  bool moveRequested = stepping && (pending.hasMove || pending.hasTurn);
  if (moveRequested) {
    // Requested moves go through the transform, and the target is then read back from it, so the
    // scene and Bullet agree on the pose. A query leaves the request pending for the next step.
    if (pending.hasMove) object.transform().SetPosition(pending.movePosition);
    if (pending.hasTurn) object.transform().SetRotation(pending.moveRotation);
    pending.hasMove = pending.hasTurn = false;
    target = bullet::ObjectPose(object);
  }
  if (b.placed && target == b.lastPose) return;
  // Bullet's body sits at the centre of its primary shape, not at the object's origin; SyncOut
  // undoes this with the inverse offset.
  btTransform t = target.ToBt() * (b.primary ? b.primary->offset : btTransform::getIdentity());
  b.motion->setWorldTransform(t);
  // A kinematic body inside a step sweeps to its target, so Bullet knows its velocity.
  if (!b.kinematic || !stepping || !b.placed) {
    b.bt->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the change between these two transforms, so
    // setting both makes a first placement or a move outside a step a jump without speed.
    b.bt->setInterpolationWorldTransform(t);
    if (b.inWorld) dynamics.updateSingleAabb(b.bt.get());
  }
  b.placed = true;
  b.lastPose = target;
}

void BulletPhysicsWorld::Impl::ApplyPending(BodySlot& b) {
  Rigidbody::Pending& p = b.rb->pending();
  btRigidBody& bt = *b.bt;
  if (!b.kinematic && b.inWorld) {
    // Setting a velocity bypasses the frozen axes, hence the factor: (1, 2, 3) with y frozen
    // becomes (1, 0, 3). Velocities come before impulses, which add to them: at mass 2, velocity 3
    // and impulse 4 give 5.
    if (p.velocitySet) bt.setLinearVelocity(ToBt(b.rb->velocity()) * bt.getLinearFactor());
    if (p.angularVelocitySet) bt.setAngularVelocity(ToBt(b.rb->angularVelocity()) * bt.getAngularFactor());
    if (p.impulse != Vector3::zero()) bt.applyCentralImpulse(ToBt(p.impulse));
    if (p.force != Vector3::zero()) bt.applyCentralForce(ToBt(p.force));
  }
  b.preStepVelocity = FromBt(bt.getLinearVelocity());
  // Cleared for kinematic and absent bodies too, so requests they could not use do not pile up and
  // act later.
  p.velocitySet = p.angularVelocitySet = false;
  p.impulse = p.force = Vector3::zero();
}

void BulletPhysicsWorld::Impl::SyncOut() {
  // Until these writes, no transform has moved since the step's sync.
  const bool untouched = Transform::latestStamp() == syncedPoseStamp;
  for (auto& slot : bodies) {
    BodySlot& b = *slot;
    btRigidBody& bt = *b.bt;
    b.rb->StoreSimulatedVelocity(FromBt(bt.getLinearVelocity()), FromBt(bt.getAngularVelocity()));
    // Kinematic poses come from the game, so only their velocities are written back.
    if (b.kinematic || !b.inWorld) continue;
    btTransform t =
        bt.getWorldTransform() * (b.primary ? b.primary->inverseOffset : btTransform::getIdentity());
    Transform& transform = b.rb->transform();
    transform.SetPosition(FromBt(t.getOrigin()));
    if (!b.rb->freezeRotation()) transform.SetRotation(FromBt(t.getRotation()));
    // Read back from the object rather than taken from the Bullet transform, so the next
    // comparison in SyncBodyPose is not upset by rounding in the conversion.
    b.lastPose = bullet::ObjectPose(b.rb->gameObject());
    b.syncedStamp = Transform::latestStamp();  // the pose just written is the one Bullet holds
  }
  // Then the only moves are those written here, which Bullet holds already, unless they carry along
  // a body's further colliders or a body on a child object: the next sync need not look for moves.
  if (!untouched || bodiesCarryColliders) return;
  // If a child body is written at stamp 7 and its parent's write then moves it at stamp 8, Bullet
  // holds an outdated pose for the child. Returning keeps the old stamp, so the next sync looks
  // for moves.
  for (const auto& b : bodies)
    if (b->rb->transform().parent() && b->rb->transform().poseStamp() > b->syncedStamp) return;
  syncedPoseStamp = Transform::latestStamp();
}

}  // namespace engine
