#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_world.h"

namespace physics_testing {

constexpr float kStep = 0.02f;

// The names of the colliders' objects, in the colliders' order.
inline std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
  std::vector<std::string> names;
  for (engine::Collider* c : colliders) names.push_back(c->gameObject().name);
  return names;
}

// A test world with the Bullet physics world installed and helpers to build scenes in it.
class PhysicsScene {
 public:
  PhysicsScene() { engine::BulletPhysicsWorld::Install(t.world()); }

  // Runs physics steps, one frame of exactly one step each.
  void Steps(int n) { t.Step(n, kStep); }

  // Level geometry: a static box with the given centre and full size.
  engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                           int layer = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->layer = layer;
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }
  engine::BoxCollider* Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

  // A dynamic sphere body of radius 0.5.
  engine::Rigidbody* Ball(const std::string& name, engine::Vector3 position, int layer = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->layer = layer;
    o->transform().SetPosition(position);
    o->AddComponent<engine::SphereCollider>();
    return o->AddComponent<engine::Rigidbody>();
  }

  // An upright unit: capsule of height 2 standing with its origin at its feet.
  engine::Rigidbody* Unit(const std::string& name, engine::Vector3 feet, int layer = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->layer = layer;
    o->transform().SetPosition(feet);
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 2;
    capsule->center = {0, 1, 0};
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetFreezeRotation(true);
    return body;
  }

  testing_support::TestWorld t;
};

// Writes every contact callback it receives as "<label>.<Callback>:<other object>".
class ContactJournal : public engine::Component {
 public:
  ContactJournal(std::vector<std::string>* journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other.gameObject().name); }
  void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other.gameObject().name); }
  void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other.gameObject().name); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", c.gameObject->name);
    lastCollision = c;
  }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.gameObject->name); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject->name); }

  engine::Collision lastCollision;

 private:
  void Note(const char* what, const std::string& other) {
    journal_->push_back(label_ + "." + what + ":" + other);
  }
  std::vector<std::string>* journal_;
  std::string label_;
};

}  // namespace physics_testing
