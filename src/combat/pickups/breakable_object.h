#pragma once

#include <string>

#include "combat/units/damage_object.h"
#include "engine/core/component.h"

// A prop that breaks when struck: a crate or barrel. Its first hit plays its sound, leaves a broken
// crate of the level's pool where it stood and drops the crate's loot; a prop that does not vanish
// takes further hits with only the sound.
class BreakableObject : public engine::Component, public IDamagable<DamageObject> {
 public:
  std::string hitSFX;
  bool orientToImpactDir = false;
  bool destroyOnHit = true;

  void Hit(DamageObject& d) override;

  bool broken() const { return broken_; }

 private:
  bool broken_ = false;
};
