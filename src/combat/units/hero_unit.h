#pragma once

#include <memory>
#include <string>

#include "combat/units/animated_unit.h"
#include "combat/units/direction.h"
#include "combat/units/unit_state.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}
struct Weapon;

// The hero as the enemies, their projectiles, the props, the level and its animator see it; the hero's
// PlayerCombat answers.
class HeroUnit : public AnimatedUnit {
 public:
  // The object that carries the hero.
  virtual engine::GameObject& HeroObject() = 0;
  virtual UNITSTATE state() const = 0;
  virtual bool IsDead() const = 0;
  // Carries a crate, and so cannot be grabbed.
  virtual bool CarriesCrate() const = 0;
  // Held by an enemy: stands at position, facing the given way.
  virtual void HeldAt(engine::Vector3 position, DIRECTION facing) = 0;
  // An enemy accepted the hero's blow: the hero's hit check counts it.
  virtual void CountThisHit() = 0;
  // No blow lands on the hero any more (a boss has died).
  virtual void BecomeInvincible() = 0;
  // Blows outside the attack records: a knockdown, a hit reaction, a projectile's damage.
  virtual void Knockdown(engine::GameObject* inflictor) = 0;
  virtual void GetHit() = 0;
  virtual void ProjectileDamage(engine::GameObject* source, int damage) = 0;
  // Takes the weapon into its hand.
  virtual void equipWeapon(std::shared_ptr<Weapon> weapon) = 0;
  // Launches the named projectile template from the weapon bone, with the held weapon's attack.
  virtual void LaunchProjectile(const std::string& name) = 0;
};
