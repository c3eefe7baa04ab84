#pragma once

#include <memory>
#include <string>

#include "combat/enemies/enemy_tactic.h"
#include "combat/units/animated_unit.h"
#include "combat/units/unit_state.h"

namespace engine {
class GameObject;
}
struct Weapon;

// An enemy as the hero, the enemy registry, health, pick-ups and its animator see it; the enemy's body
// (EnemyActions) and its decisions (EnemyAI) answer.
class EnemyUnit : public AnimatedUnit {
 public:
  virtual UNITSTATE state() const = 0;
  // +1 when it looks along +x, -1 along -x.
  virtual int FacingX() const = 0;
  virtual bool IsBoss() const = 0;
  virtual bool IsDead() const = 0;
  // In a jump of its own.
  virtual bool InJump() const = 0;
  // May be seized now: grabbing is allowed and it carries no crate.
  virtual bool CanBeGrabbed() const = 0;
  // Seized by the hero: held where it stands; false when it could not be held.
  virtual bool Grabbed() = 0;
  virtual void LeaveGrab() = 0;
  // Knocked down from outside the attack records (a revive, a blast, a trap); bosses stand.
  virtual void Knockdown(engine::GameObject* inflictor) = 0;
  // The master switch of its decisions.
  virtual void SetAIEnabled(bool on) = 0;
  virtual void SetEnemyTactic(ENEMYTACTIC tactic) = 0;
  // Takes the weapon into its hand.
  virtual void equipWeapon(std::shared_ptr<Weapon> weapon) = 0;
  // A throw frame: releases the held weapon's projectile when it wears on use and is nearly spent.
  virtual void ThrowWornWeapon() = 0;
  // Launches the named projectile template from the weapon bone with the held weapon's damage,
  // sound and wear; nothing without a weapon in hand.
  virtual void LaunchProjectile(const std::string& name) = 0;
};
