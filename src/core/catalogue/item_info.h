#pragma once

#include <string>

// What an accessory model knows about itself.
struct ItemInfo {
  // Where the model sits on the hero.
  enum class EquipArea { HEAD = 0, OTHERS = 1 };

  std::string ItemName;
  EquipArea equipArea = EquipArea::HEAD;
  int unlockCost = 0;
};
