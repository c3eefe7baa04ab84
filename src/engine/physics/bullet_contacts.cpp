#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_world_state.h"
#include "engine/physics/collision.h"

namespace engine {

using bullet::ColliderSlot;
using bullet::ContactRecord;
using bullet::FromBt;

namespace {

enum class ContactPhase { Enter, Stay, Exit };

Vector3 BodyVelocity(const ColliderSlot& c) { return c.body ? c.body->preStepVelocity : Vector3::zero(); }

void Tell(Component& target, ContactPhase phase, bool trigger, Collider& other, const Collision& collision) {
  switch (phase) {
    case ContactPhase::Enter:
      trigger ? target.OnTriggerEnter(other) : target.OnCollisionEnter(collision);
      break;
    case ContactPhase::Stay:
      trigger ? target.OnTriggerStay(other) : target.OnCollisionStay(collision);
      break;
    case ContactPhase::Exit:
      trigger ? target.OnTriggerExit(other) : target.OnCollisionExit(collision);
      break;
  }
}

bool HasContactCallbacks(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->type().hasContacts) return true;
  return false;
}

// True when the collider's object or its body's object has a component with a contact callback.
bool SideListens(const Handle<Collider>& collider, const Handle<Rigidbody>& body) {
  if (HasContactCallbacks(collider.Get()->gameObject())) return true;
  Rigidbody* rb = body.Get();
  return rb && HasContactCallbacks(rb->gameObject());
}

bool SlotListens(const ColliderSlot& slot) {
  return HasContactCallbacks(slot.collider->gameObject()) ||
         (slot.body && HasContactCallbacks(slot.body->rb->gameObject()));
}

// The records in pair order, one per pair; sorts their keys rather than moving the records about.
std::vector<ContactRecord> SortedPairs(const std::vector<ContactRecord>& records) {
  std::vector<size_t> order(records.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    return records[x] < records[y] || (!(records[y] < records[x]) && x < y);
  });
  std::vector<ContactRecord> sorted;
  sorted.reserve(records.size());
  for (size_t i : order)
    if (sorted.empty() || !sorted.back().SamePair(records[i])) sorted.push_back(records[i]);
  return sorted;
}

// Tells every component of one receiving object; stops when either collider is gone. Indexing
// (not iterating) the component list keeps it safe against components added by a callback.
void TellObject(GameObject* receiver, const Handle<Collider>& self, const Handle<Collider>& other,
                const Handle<Rigidbody>& otherBody, ContactPhase phase, const ContactRecord& r, bool flip) {
  // Without a callback nothing here runs, so nothing can add one while this object is told.
  if (!HasContactCallbacks(*receiver)) return;
  Handle<GameObject> object(receiver);
  for (size_t i = 0; object && i < object->components().size(); ++i) {
    if (!object->activeInHierarchy() || object->destroyPending()) return;
    Component* target = object->components()[i].get();
    Collider* otherCollider = other.Get();
    if (!self || !otherCollider) return;
    if (target->destroyPending() || !target->type().hasContacts) continue;
    Collision collision;
    if (!r.trigger) {
      collision.gameObject = &otherCollider->gameObject();
      collision.collider = otherCollider;
      collision.rigidbody = otherBody.Get();
      collision.point = r.point;
      collision.normal = flip ? -r.normal : r.normal;
      collision.relativeVelocity = flip ? -r.relativeVelocity : r.relativeVelocity;
    }
    Tell(*target, phase, r.trigger, *otherCollider, collision);
  }
}

// Tells self's object, and its body's object when that is another one.
void TellSide(const Handle<Collider>& self, const Handle<Rigidbody>& selfBody, const Handle<Collider>& other,
              const Handle<Rigidbody>& otherBody, ContactPhase phase, const ContactRecord& r, bool flip) {
  if (!self || !other) return;
  GameObject* own = &self->gameObject();
  GameObject* bodyObject = selfBody ? &selfBody->gameObject() : nullptr;
  TellObject(own, self, other, otherBody, phase, r, flip);
  if (bodyObject && bodyObject != own) TellObject(bodyObject, self, other, otherBody, phase, r, flip);
}

}  // namespace

std::vector<ContactRecord> BulletPhysicsWorld::Impl::CollectContacts() {
  std::vector<ContactRecord> found;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
    // Bullet keeps points up to its contact threshold (2 cm) apart; any point counts as touching.
    if (m->getNumContacts() == 0) continue;
    int deepest = 0;
    for (int p = 1; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
    auto* a = static_cast<ColliderSlot*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<ColliderSlot*>(m->getBody1()->getUserPointer());
    if (!a || !b) continue;
    ContactRecord r;
    r.trigger = a->trigger || b->trigger;
    if (!r.trigger && !a->dynamic() && !b->dynamic()) continue;
    const btManifoldPoint& point = m->getContactPoint(deepest);
    r.point = FromBt(point.getPositionWorldOnB());
    r.normal = FromBt(point.m_normalWorldOnB);  // from body1 towards body0
    if (a->serial > b->serial) {
      std::swap(a, b);
      r.normal = -r.normal;
    }
    r.a = a->serial;
    r.b = b->serial;
    r.colliderA = a->collider;
    r.colliderB = b->collider;
    if (a->body) r.bodyA = a->body->rb;
    if (b->body) r.bodyB = b->body->rb;
    r.relativeVelocity = BodyVelocity(*a) - BodyVelocity(*b);
    r.listened = SlotListens(*a) || SlotListens(*b);
    found.push_back(r);
  }
  return SortedPairs(found);
}

void BulletPhysicsWorld::Impl::DispatchContacts() {
  std::vector<ContactRecord> now = CollectContacts();
  std::vector<ContactRecord> before = std::move(contacts);
  contacts = now;
  dispatching = true;
  removedWhileDispatching.clear();
  size_t i = 0, j = 0;
  bool told = false;
  while (i < before.size() || j < now.size()) {
    ContactPhase phase;
    const ContactRecord* r;
    if (j == now.size() || (i < before.size() && before[i] < now[j])) {
      phase = ContactPhase::Exit;
      r = &before[i++];
    } else if (i < before.size() && before[i].SamePair(now[j])) {
      phase = ContactPhase::Stay;
      r = &now[j++];
      ++i;
    } else {
      phase = ContactPhase::Enter;
      r = &now[j++];
    }
    if (!StillRegistered(*r)) continue;
    // Most contacts (feet on the floor) reach no callback at all. Until a callback has run, the world
    // is as it was when the contacts were found; an ended contact was found a step ago.
    bool asFound = !told && phase != ContactPhase::Exit;
    if (asFound ? !r->listened : !SideListens(r->colliderA, r->bodyA) && !SideListens(r->colliderB, r->bodyB))
      continue;
    told = true;
    TellSide(r->colliderA, r->bodyA, r->colliderB, r->bodyB, phase, *r, false);
    if (!StillRegistered(*r)) continue;
    TellSide(r->colliderB, r->bodyB, r->colliderA, r->bodyA, phase, *r, true);
  }
  dispatching = false;
}

bool BulletPhysicsWorld::Impl::StillRegistered(const ContactRecord& r) const {
  for (uint64_t gone : removedWhileDispatching)
    if (gone == r.a || gone == r.b) return false;
  return r.colliderA && r.colliderB;
}

void BulletPhysicsWorld::Impl::ForgetContacts(uint64_t serial) {
  std::erase_if(contacts, [serial](const ContactRecord& r) { return r.a == serial || r.b == serial; });
}

}  // namespace engine
