#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// One attack: what it takes, how long it occupies the attacker, its hit box and its effects.
// Units own their records; an attack hands a copy to each target.
struct DamageObject {
  std::string animTrigger;
  bool automaticWeapon = false;
  int damage = 0;
  float duration = 1;          // seconds until the attacker is ready again
  float comboResetTime = 0.5;  // window after duration in which the chain continues
  float forwardForce = 0;      // pushes the attacker forward when above 0
  float knockBackForce = 0;
  std::string hitSFX;
  bool knockDown = false;
  bool slowMotionEffect = false;
  bool DefenceOverride = false;  // cannot be blocked
  bool isGroundAttack = false;
  std::string animationClip;
  float animationSpeed = 1;
  float CollSize = 0;      // edge of the square hit box in the x-y plane
  float collDistance = 0;  // hit box centre in front of the attacker
  float collHeight = 0;    // hit box centre above the attacker's origin
  float hitTime = 0;
  bool slowHit = false;  // a counted hit briefly lowers the time scale
  engine::Handle<engine::GameObject> inflictor;

  DamageObject() = default;
  DamageObject(int damageAmount, engine::GameObject* attacker) : damage(damageAmount), inflictor(attacker) {}
};

// Anything an attack can strike.
template <class T>
class IDamagable {
 public:
  virtual ~IDamagable() = default;
  // Delivers one attack; receivers may read and, where their rules say so, write the record.
  virtual void Hit(T& d) = 0;
};
