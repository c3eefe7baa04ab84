#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_world_state.h"
#include "engine/physics/collision.h"

namespace engine {

using bullet::ColliderSlot;
using bullet::ContactRecord;
using bullet::FromBt;

namespace {

// Manifold points further apart than this do not count as touching.
constexpr float kTouchDistance = 0.005f;

enum class ContactPhase { Enter, Stay, Exit };

Vector3 BodyVelocity(const ColliderSlot& c) { return c.body ? c.body->preStepVelocity : Vector3::zero(); }

// The objects told about a contact of collider c: its own, and its body's when that is another.
std::vector<Handle<GameObject>> Receivers(Collider& c) {
  std::vector<Handle<GameObject>> objects{&c.gameObject()};
  if (Rigidbody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
    objects.emplace_back(&body->gameObject());
  return objects;
}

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

// Tells every component of self's receiving objects about other; stops when either collider goes.
void TellSide(const Handle<Collider>& self, const Handle<Collider>& other, ContactPhase phase, bool trigger,
              const ContactRecord& r, bool flip) {
  if (!self || !other) return;
  for (const Handle<GameObject>& receiver : Receivers(*self.Get())) {
    std::vector<Handle<Component>> targets;
    if (GameObject* o = receiver.Get(); o && o->activeInHierarchy() && !o->destroyPending())
      for (const auto& c : o->components()) targets.emplace_back(c.get());
    for (const Handle<Component>& h : targets) {
      Component* target = h.Get();
      Collider* otherCollider = other.Get();
      if (!self || !otherCollider) return;
      if (!target || target->destroyPending()) continue;
      Collision collision;
      collision.gameObject = &otherCollider->gameObject();
      collision.collider = otherCollider;
      collision.rigidbody = otherCollider->attachedRigidbody();
      collision.point = r.point;
      collision.normal = flip ? -r.normal : r.normal;
      collision.relativeVelocity = flip ? -r.relativeVelocity : r.relativeVelocity;
      Tell(*target, phase, trigger, *otherCollider, collision);
    }
  }
}

}  // namespace

std::vector<ContactRecord> BulletPhysicsWorld::Impl::CollectContacts() {
  std::vector<ContactRecord> found;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
    int deepest = -1;
    for (int p = 0; p < m->getNumContacts(); ++p)
      if (m->getContactPoint(p).getDistance() <= kTouchDistance &&
          (deepest < 0 || m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()))
        deepest = p;
    if (deepest < 0) continue;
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
    r.relativeVelocity = BodyVelocity(*a) - BodyVelocity(*b);
    found.push_back(r);
  }
  std::sort(found.begin(), found.end());
  found.erase(
      std::unique(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.SamePair(y); }),
      found.end());
  return found;
}

void BulletPhysicsWorld::Impl::DispatchContacts() {
  std::vector<ContactRecord> now = CollectContacts();
  std::vector<ContactRecord> before = std::move(contacts);
  contacts = now;
  size_t i = 0, j = 0;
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
    auto registered = [this](const Handle<Collider>& h) { return h && colliderIndex.contains(h.Get()); };
    if (!registered(r->colliderA) || !registered(r->colliderB)) continue;
    TellSide(r->colliderA, r->colliderB, phase, r->trigger, *r, false);
    if (!registered(r->colliderA) || !registered(r->colliderB)) continue;
    TellSide(r->colliderB, r->colliderA, phase, r->trigger, *r, true);
  }
}

void BulletPhysicsWorld::Impl::ForgetContacts(uint64_t serial) {
  std::erase_if(contacts, [serial](const ContactRecord& r) { return r.a == serial || r.b == serial; });
}

}  // namespace engine
