#pragma once

#include "core/catalogue/card_type.h"
#include "engine/core/color.h"

// The colours of one rarity's cards in the garage.
struct UIGarageData {
  ECardType garageType = ECardType::None;
  engine::Color selectionDownColor = engine::Color::white();  // card not selected
  engine::Color selectionUpColor = engine::Color::white();    // card selected
};
