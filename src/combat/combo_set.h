#pragma once

#include <vector>

#include "combat/damage_object.h"

// One chain of attacks, in order.
struct ComboSet {
  std::vector<DamageObject> combo;
};
