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

void BulletPhysicsWorld::Impl::UpdateContacts() {
  ++contactStep;
  entering.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
    // Bullet keeps points up to its contact threshold (2 cm) apart; any point counts as touching.
    if (m->getNumContacts() == 0) continue;
    auto* a = static_cast<ColliderSlot*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<ColliderSlot*>(m->getBody1()->getUserPointer());
    if (!a || !b) continue;
    const bool trigger = a->trigger || b->trigger;
    if (!trigger && !a->dynamic() && !b->dynamic()) continue;
    int deepest = 0;
    for (int p = 1; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
    const btManifoldPoint& point = m->getContactPoint(deepest);
    Vector3 normal = FromBt(point.m_normalWorldOnB);  // from body1 towards body0
    if (a->serial > b->serial) {
      std::swap(a, b);
      normal = -normal;
    }
    ContactRecord* r = FindContact(a->serial, b->serial, trigger, i);
    if (r && r->seenStep == contactStep) continue;  // of two manifolds of one pair, the first counts
    if (!r) {
      r = &entering.emplace_back();
      r->a = a->serial;
      r->b = b->serial;
      r->trigger = trigger;
      r->firstStep = contactStep;
    }
    r->seenStep = contactStep;
    r->manifold = i;
    r->slotA = a;
    r->slotB = b;
    r->point = FromBt(point.getPositionWorldOnB());
    r->normal = normal;
    r->colliderA = a->collider;
    r->colliderB = b->collider;
    r->bodyA = a->body ? a->body->rb : nullptr;
    r->bodyB = b->body ? b->body->rb : nullptr;
    r->relativeVelocity = BodyVelocity(*a) - BodyVelocity(*b);
  }
  if (entering.empty()) return;
  // Manifolds come in no useful order: new pairs are sorted (the first of a pair kept) and merged in.
  std::stable_sort(entering.begin(), entering.end());
  entering.erase(std::unique(entering.begin(), entering.end(),
                             [](const ContactRecord& x, const ContactRecord& y) { return x.SamePair(y); }),
                 entering.end());
  std::vector<ContactRecord> merged;
  merged.reserve(contacts.size() + entering.size());
  std::merge(std::make_move_iterator(contacts.begin()), std::make_move_iterator(contacts.end()),
             std::make_move_iterator(entering.begin()), std::make_move_iterator(entering.end()),
             std::back_inserter(merged));
  contacts = std::move(merged);
}

ContactRecord* BulletPhysicsWorld::Impl::FindContact(uint64_t a, uint64_t b, bool trigger, int manifold) {
  ContactRecord key;
  key.a = a;
  key.b = b;
  key.trigger = trigger;
  const size_t m = static_cast<size_t>(manifold);
  if (m < recordOfManifold.size() && recordOfManifold[m] < contacts.size() &&
      contacts[recordOfManifold[m]].SamePair(key))
    return &contacts[recordOfManifold[m]];
  auto it = std::lower_bound(contacts.begin(), contacts.end(), key);
  return it != contacts.end() && it->SamePair(key) ? &*it : nullptr;
}

bool BulletPhysicsWorld::Impl::ListensAsFound(ColliderSlot& slot) const {
  if (slot.listensStep != contactStep) {
    slot.listensStep = contactStep;
    slot.listens = HasContactCallbacks(slot.collider->gameObject()) ||
                   (slot.body && HasContactCallbacks(slot.body->rb->gameObject()));
  }
  return slot.listens;
}

void BulletPhysicsWorld::Impl::DispatchContacts() {
  // Callbacks cannot add records, and a collider that leaves meanwhile only marks its records
  // dropped, so the list holds still while it is gone through.
  dispatching = true;
  bool told = false;
  for (ContactRecord& r : contacts) {
    const ContactPhase phase = r.seenStep != contactStep    ? ContactPhase::Exit
                               : r.firstStep == contactStep ? ContactPhase::Enter
                                                            : ContactPhase::Stay;
    // Most contacts (feet on the floor) reach no callback at all. Until a callback has run, the world
    // is as it was when the contacts were found, so the slots' answers of this step hold and no
    // handle need be resolved first; an ended contact was found a step ago, so it asks as things are.
    if (!told && phase != ContactPhase::Exit) {
      if ((!ListensAsFound(*r.slotA) && !ListensAsFound(*r.slotB)) || !StillRegistered(r)) continue;
    } else if (!StillRegistered(r) ||
               (!SideListens(r.colliderA, r.bodyA) && !SideListens(r.colliderB, r.bodyB))) {
      continue;
    }
    told = true;
    TellSide(r.colliderA, r.bodyA, r.colliderB, r.bodyB, phase, r, false);
    if (!StillRegistered(r)) continue;
    TellSide(r.colliderB, r.bodyB, r.colliderA, r.bodyA, phase, r, true);
  }
  dispatching = false;
  std::erase_if(contacts, [this](const ContactRecord& r) { return r.dropped || r.seenStep != contactStep; });
  recordOfManifold.assign(static_cast<size_t>(dispatcher.getNumManifolds()), contacts.size());
  for (size_t i = 0; i < contacts.size(); ++i) {
    const size_t m = static_cast<size_t>(contacts[i].manifold);
    if (m < recordOfManifold.size()) recordOfManifold[m] = i;
  }
}

bool BulletPhysicsWorld::Impl::StillRegistered(const ContactRecord& r) {
  return !r.dropped && r.colliderA && r.colliderB;
}

void BulletPhysicsWorld::Impl::ForgetContacts(uint64_t serial) {
  auto involved = [serial](const ContactRecord& r) { return r.a == serial || r.b == serial; };
  if (!dispatching) {
    std::erase_if(contacts, involved);
    return;
  }
  for (ContactRecord& r : contacts)
    if (involved(r)) r.dropped = true;
}

}  // namespace engine
