#pragma once

#include "core/catalogue/ui_garage_data.h"

// The card colours of the three rarities.
struct UIGarageDataHandler {
  UIGarageData commonGarage{ECardType::Common};
  UIGarageData epicGarage{ECardType::Epic};
  UIGarageData rareGarage{ECardType::Rare};

  // The colours of Common, Epic or Rare cards; nullptr for None.
  const UIGarageData* GetGarageData(ECardType cardType) const {
    switch (cardType) {
      case ECardType::Common:
        return &commonGarage;
      case ECardType::Epic:
        return &epicGarage;
      case ECardType::Rare:
        return &rareGarage;
      case ECardType::None:
        break;
    }
    return nullptr;
  }
};
