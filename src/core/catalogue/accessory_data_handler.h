#pragma once

#include "core/catalogue/accessory_data.h"
#include "core/catalogue/card_list.h"

// The accessory cards of the catalogue, per rarity.
struct AccessoryDataHandler : CardList<AccessoryData> {
  const List& CommonAccessory() const { return common; }
  const List& EpicAccessory() const { return epic; }
  const List& RareAccessory() const { return rare; }
};
