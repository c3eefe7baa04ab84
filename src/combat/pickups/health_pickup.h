#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// A first-aid box lying in the level: the first living hero within pickUpRange gets RestoreHP hit
// points, the pick-up effect and sound play where it lay, and it is gone.
class HealthPickup : public engine::Component {
 public:
  int RestoreHP = 1;
  std::string pickupSFX;
  std::string pickupEffect;  // template, "" for none
  float pickUpRange = 1.0f;
  std::vector<engine::Handle<engine::GameObject>> Players;

  void Awake() override;
  void LateUpdate() override;
  // Heals the player (or logs that it has no hit points) and vanishes.
  void AddHealthToPlayer(engine::GameObject& player);
};
