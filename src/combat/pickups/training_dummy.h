#pragma once

#include <string>

#include "combat/units/damage_object.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

// A practice target that takes every hit without losing anything: it plays its hit reaction and
// sound and is pushed away from the attacker by the attack's knock-back on the next physics step.
class TrainingDummy : public engine::Component, public IDamagable<DamageObject> {
 public:
  std::string HitSound;
  engine::Handle<engine::Animator> animator;  // found when created, on the object or below it
  engine::Vector3 addForce;                   // pending push

  void Awake() override;
  void Hit(DamageObject& d) override;
  void FixedUpdate() override;
};
