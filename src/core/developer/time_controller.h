#pragma once

#include "engine/core/component.h"

// Developer keys for the time scale, polled every frame in developer mode: A held slows the game
// down by `difference` per frame (never below 0), S held speeds it up, D sets normal speed.
class TimeController : public engine::Component {
 public:
  float difference = 0.01f;

  void Update() override;
};
