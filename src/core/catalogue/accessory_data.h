#pragma once

#include <string>

#include "core/catalogue/card_type.h"
#include "core/catalogue/upgrade_type.h"
#include "garage/store_type.h"

// An accessory card. Its unlocked and seen flags live in the settings store, keyed by the card's
// name and the object name of its model.
struct AccessoryData {
  std::string accessoryName = "No One";
  // Template of the worn model; templates name their root after themselves.
  std::string accessoryPrefab;
  std::string accessoryPrefabSprite;  // name of the drawn card icon
  ECardType accessoryType = ECardType::None;
  EUpgradeType upgradeType = EUpgradeType::None;
  float upgradeAmount = 0;  // percent of the hero's stat, shown by the garage only
  int accessoryCost = 100;
  EStoreType accessoryCostType = EStoreType::None;
  bool defaultUnlocked = false;

  // accessoryName followed by the model's object name.
  std::string UnlockedKey() const { return accessoryName + accessoryPrefab; }
  // "notification" followed by the model's object name.
  std::string NotificationKey() const { return "notification" + accessoryPrefab; }

  // Owned; reads defaultUnlocked until a value is stored. Writes are not saved explicitly.
  bool AccessoryUnlocked() const;
  void SetAccessoryUnlocked(bool value) const;
  // Already seen; reads false until a value is stored.
  bool AccessoryNotificaton() const;
  void SetAccessoryNotificaton(bool value) const;
};
