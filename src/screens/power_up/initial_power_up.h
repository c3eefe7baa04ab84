#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The level-start power-up panel: a weapon or a rage boost for the start of the fight.
class InitialPowerUp : public engine::Component {
 public:
  // Writes the saved coins and gems into the panel's totals.
  void UpdateCoinGem();
};
