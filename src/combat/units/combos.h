#pragma once

#include <vector>

#include "combat/units/combo_set.h"
#include "engine/core/component.h"

// An enemy's attack chains, on its root object: punch chains and kick chains.
class Combos : public engine::Component {
 public:
  std::vector<ComboSet> combos;
  std::vector<ComboSet> kickCombo;
};
