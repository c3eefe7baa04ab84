#pragma once

#include <vector>

#include "combat/units/damage_object.h"

// One chain of attacks, in order.
struct ComboSet {
  std::vector<DamageObject> combo;
};
