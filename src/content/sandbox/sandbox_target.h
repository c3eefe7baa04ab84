#pragma once

#include <vector>

#include "combat/units/damage_object.h"
#include "engine/core/component.h"

// A standing target for trying a fight: takes every hit, tells the hero it accepted it (so the hit
// counts), loses hit points when it has a HealthSystem and fills up again once emptied.
class SandboxTarget : public engine::Component, public IDamagable<DamageObject> {
 public:
  std::vector<int> damageTaken;  // every hit's damage, in order

  void Hit(DamageObject& d) override;
};
