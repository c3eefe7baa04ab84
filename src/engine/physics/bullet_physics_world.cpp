/*
 * Keeps a slot for each registered collider and body and ties the slots to Bullet objects. One
 * collider on a body's own object is its primary and lends its shape to the btRigidBody; the
 * others get a collision object of their own, kinematic under a body and static without one.
 * Adding or removing only updates the slots and sets bindingsDirty, and Rebind later works out who
 * belongs to whom. Step syncs game state in, simulates, syncs out, and then records and dispatches
 * contacts.
 */
#include "engine/physics/bullet_physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_world_state.h"
#include "engine/physics/physics_settings.h"

namespace engine {

using bullet::BodySlot;
using bullet::ColliderSlot;

namespace bullet {

// Null for a collider that is not primary and has no object of its own, as after Detach.
btCollisionObject* ColliderSlot::object() const { return primary ? body->bt.get() : own.get(); }

bool ColliderSlot::dynamic() const { return body && !body->kinematic; }

// Bullet asks this when a pair is about to enter the pair cache, in place of its own group and
// mask test. An object without a user pointer is a body with no primary collider and pairs with
// nothing. Two colliders without a body never pair, nor do two of the same body; the layer matrix
// decides the rest.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
  auto* a = static_cast<ColliderSlot*>(o0->getUserPointer());
  auto* b = static_cast<ColliderSlot*>(o1->getUserPointer());
  if (!a || !b) return false;
  if (!a->body && !b->body) return false;
  if (a->body && a->body == b->body) return false;
  return PhysicsSettings::Current().LayersCollide(a->layer, b->layer);
}

Pose ObjectPose(const GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

}  // namespace bullet

BulletPhysicsWorld::Impl::Impl(World& w) : world(&w) {
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  gravity = PhysicsSettings::Current().gravity;
  dynamics.setGravity(bullet::ToBt(gravity));
  matrixVersion = PhysicsSettings::Current().matrixVersion;
}

// Bullet's world holds raw pointers to these objects, so they are taken out while they still
// exist.
BulletPhysicsWorld::Impl::~Impl() {
  for (auto& c : colliders) RemoveOwn(*c);
  for (auto& b : bodies)
    if (b->inWorld) dynamics.removeRigidBody(b->bt.get());
}

BulletPhysicsWorld::BulletPhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {
  impl_->hookId =
      world.AddHook(FramePhase::PhysicsStep, [this] { Step(impl_->world->clock().fixedDeltaTime); });
  for (GameObject* object : world.Objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->isActiveAndEnabled() || component->destroyPending()) continue;
      // Bodies and colliders may come in any order here, because each add only marks the bindings
      // dirty.
      if (auto* body = dynamic_cast<Rigidbody*>(component.get())) AddBody(*body);
      if (auto* collider = dynamic_cast<Collider*>(component.get())) AddCollider(*collider);
    }
  }
}

// The hook's function captures this, so it must be gone before the object is.
BulletPhysicsWorld::~BulletPhysicsWorld() { impl_->world->RemoveHook(impl_->hookId); }

PhysicsWorld& BulletPhysicsWorld::Install(World& world) {
  if (PhysicsWorld* existing = world.Service<PhysicsWorld>()) return *existing;
  return world.SetService<PhysicsWorld>(std::make_unique<BulletPhysicsWorld>(world));
}

void BulletPhysicsWorld::AddCollider(Collider& collider) {
  if (impl_->colliderIndex.contains(&collider)) return;
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &collider;
  // Serials come from one rising counter shared with bodies and are not reused. They fix the order
  // of contact pairs and query results, so a collider that leaves and rejoins moves to the end.
  slot->serial = impl_->nextSerial++;
  impl_->colliderIndex[&collider] = slot.get();
  impl_->colliders.push_back(std::move(slot));
  impl_->colliderLayers.push_back(&collider.gameObject().layer);
  impl_->bindingsDirty = true;
}

void BulletPhysicsWorld::RemoveCollider(Collider& collider) {
  auto it = impl_->colliderIndex.find(&collider);
  if (it == impl_->colliderIndex.end()) return;
  ColliderSlot* slot = it->second;
  // Detach comes first because Bullet's objects point at the slot through their user pointers.
  impl_->Detach(*slot);
  impl_->ForgetContacts(slot->serial);
  impl_->colliderIndex.erase(it);
  auto at = std::find_if(impl_->colliders.begin(), impl_->colliders.end(),
                         [slot](const auto& c) { return c.get() == slot; });
  // colliderLayers runs parallel to colliders, so the same index leaves both. It is worked out
  // from the iterator before the erase below makes that invalid.
  impl_->colliderLayers.erase(impl_->colliderLayers.begin() + (at - impl_->colliders.begin()));
  impl_->colliders.erase(at);
  impl_->bindingsDirty = true;
}

void BulletPhysicsWorld::AddBody(Rigidbody& body) {
  if (impl_->bodyIndex.contains(&body)) return;
  auto slot = std::make_unique<BodySlot>();
  slot->rb = &body;
  slot->serial = impl_->nextSerial++;
  slot->motion = std::make_unique<btDefaultMotionState>();
  // The shared empty shape lets a body exist without a collider; Attach swaps in the real one.
  btRigidBody::btRigidBodyConstructionInfo info(1, slot->motion.get(), &impl_->emptyShape);
  slot->bt = std::make_unique<btRigidBody>(info);
  slot->bt->setActivationState(DISABLE_DEACTIVATION);
  impl_->bodyIndex[&body] = slot.get();
  impl_->bodies.push_back(std::move(slot));
  impl_->bindingsDirty = true;
}

void BulletPhysicsWorld::RemoveBody(Rigidbody& body) {
  auto it = impl_->bodyIndex.find(&body);
  if (it == impl_->bodyIndex.end()) return;
  BodySlot* slot = it->second;
  // Detach clears each collider's body pointer before the slot is freed. The colliders stay
  // registered and are bound anew by the next Rebind.
  for (auto& c : impl_->colliders)
    if (c->body == slot) impl_->Detach(*c);
  if (slot->inWorld) impl_->dynamics.removeRigidBody(slot->bt.get());
  impl_->bodyIndex.erase(it);
  std::erase_if(impl_->bodies, [slot](const auto& b) { return b.get() == slot; });
  impl_->bindingsDirty = true;
}

void BulletPhysicsWorld::Step(float dt) {
  // A step of no length leaves contacts as they are, so it raises no stay or exit.
  if (dt <= 0) return;
  impl_->SyncIn(dt, true);
  for (auto& b : impl_->bodies) impl_->ApplyPending(*b);
  // With 0 substeps Bullet advances by exactly dt once, without splitting or interpolating.
  impl_->dynamics.stepSimulation(dt, 0);
  impl_->SyncOut();
  impl_->UpdateContacts();
  impl_->DispatchContacts();
}

void BulletPhysicsWorld::SyncTransforms() { impl_->SyncIn(impl_->world->clock().fixedDeltaTime, false); }

void BulletPhysicsWorld::Impl::RemoveOwn(ColliderSlot& c) {
  if (c.own && c.inWorld) dynamics.removeCollisionObject(c.own.get());
  c.inWorld = false;
}

void BulletPhysicsWorld::Impl::AddOwn(ColliderSlot& c) {
  if (!c.own || c.inWorld) return;
  dynamics.addCollisionObject(c.own.get());
  c.inWorld = true;
}

void BulletPhysicsWorld::Impl::Detach(ColliderSlot& c) {
  // The last test matters when Rebind has already made another collider this body's primary:
  // detaching the old one must not strip the new shape.
  if (c.primary && c.body && c.body->primary == &c) {
    BodySlot& b = *c.body;
    // The body leaves the world before its shape changes, so no cached pair outlives the old
    // shape.
    if (b.inWorld) dynamics.removeRigidBody(b.bt.get());
    b.inWorld = false;
    b.bt->setCollisionShape(&emptyShape);
    b.bt->setUserPointer(nullptr);
    b.primary = nullptr;
    b.needsReadd = true;
  }
  RemoveOwn(c);
  c.own.reset();
  c.body = nullptr;
  c.primary = false;
  c.placed = false;
}

void BulletPhysicsWorld::Impl::Attach(ColliderSlot& c, BodySlot* body, bool primary) {
  // Both branches below hand c.btShape to Bullet, so it is brought up to date first.
  SyncShape(c);
  c.body = body;
  c.primary = primary;
  c.layer = c.collider->gameObject().layer;
  if (primary) {
    if (body->inWorld) dynamics.removeRigidBody(body->bt.get());
    body->inWorld = false;
    body->primary = &c;
    body->bt->setCollisionShape(c.btShape.get());
    body->bt->setUserPointer(&c);
    body->needsReadd = true;
    body->mass = -1;  // inertia follows the new shape
    body->placed = false;
    return;
  }
  c.own = std::make_unique<btCollisionObject>();
  c.own->setCollisionShape(c.btShape.get());
  c.own->setUserPointer(&c);
  c.own->setCollisionFlags(body ? btCollisionObject::CF_KINEMATIC_OBJECT
                                : btCollisionObject::CF_STATIC_OBJECT);
  if (body) c.own->setActivationState(DISABLE_DEACTIVATION);
  c.placed = false;
  // The pose is set before the object is added, since Bullet computes its broadphase bounds on
  // adding.
  SyncOwnPose(c);
  AddOwn(c);
}

// Bullet picks a body's collision group when it is added, and removal drops its cached pairs, so a
// changed body is taken out and put back.
void BulletPhysicsWorld::Impl::ReaddBody(BodySlot& b) {
  if (b.inWorld) dynamics.removeRigidBody(b.bt.get());
  dynamics.addRigidBody(b.bt.get());
  b.bt->forceActivationState(DISABLE_DEACTIVATION);
  b.inWorld = true;
  b.needsReadd = false;
}

// Works in two passes: the first decides what every collider should be, the second changes only
// those that differ. For a body with a box and then a sphere on its own object and a capsule on a
// child, the box becomes primary, while the sphere and capsule get kinematic objects of their own.
void BulletPhysicsWorld::Impl::Rebind() {
  bindingsDirty = false;
  struct Want {
    BodySlot* body = nullptr;
    bool primary = false;
  };
  std::vector<Want> wants(colliders.size());
  std::unordered_map<BodySlot*, bool> hasPrimary;
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider& collider = *colliders[i]->collider;
    Rigidbody* rb = collider.attachedRigidbody();
    auto it = rb ? bodyIndex.find(rb) : bodyIndex.end();
    // A collider whose body is not registered here keeps an empty want and is bound as static.
    if (it == bodyIndex.end()) continue;
    wants[i].body = it->second;
    // Colliders are visited in join order, so the earliest on the body's own object wins.
    if (&rb->gameObject() == &collider.gameObject() && !hasPrimary[it->second]) {
      hasPrimary[it->second] = true;
      wants[i].primary = true;
    }
  }
  bodiesCarryColliders = false;
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderSlot& c = *colliders[i];
    // Counted before the early continue, so bindings that stay unchanged are included.
    bodiesCarryColliders |= wants[i].body && !wants[i].primary;
    bool bound = c.primary ? c.body && c.body->primary == &c : c.own != nullptr;
    if (bound && c.body == wants[i].body && c.primary == wants[i].primary) continue;
    Detach(c);
    Attach(c, wants[i].body, wants[i].primary);
  }
}

}  // namespace engine
