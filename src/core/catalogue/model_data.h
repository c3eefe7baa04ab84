#pragma once

#include <string>

#include "core/catalogue/action_type.h"
#include "core/catalogue/card_type.h"

// A hero card. Its unlocked and seen flags live in the settings store, keyed by the card's name and
// the object name of its model.
struct ModelData {
  std::string modelName = "No One";
  // Template of the hero used in the garage and in levels; templates name their root after
  // themselves, so this is also the model's object name.
  std::string modelPrefab;
  ECardType modelType = ECardType::None;
  EActionType actionType = EActionType::None;
  std::string actionImage;  // name of the drawn style picture on the card
  bool unlockFromReward = false;
  std::string unlockRewardText;  // translation term saying how the hero is won
  bool defaultUnlocked = false;

  // modelName followed by the model's object name.
  std::string UnlockedKey() const { return modelName + modelPrefab; }
  // "notification" followed by the model's object name.
  std::string NotificationKey() const { return "notification" + modelPrefab; }

  // Owned; reads defaultUnlocked until a value is stored. Writes are not saved explicitly.
  bool ModelUnlocked() const;
  void SetModelUnlocked(bool value) const;
  // Already seen (no "new" badge); reads defaultUnlocked until a value is stored.
  bool ModelNotification() const;
  void SetModelNotification(bool value) const;
};
