#pragma once

#include "engine/core/component.h"

// A touch hazard: the hero touching its trigger takes a 100-damage knock-down hit and falls.
class StaticWeapon : public engine::Component {
 public:
  static constexpr int kDamage = 100;

  void OnTriggerEnter(engine::Collider& other) override;
};
