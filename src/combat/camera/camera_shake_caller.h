#pragma once

#include "engine/core/component.h"

// Starts a short scene shake before its first frame (for a projectile's impact, say).
class CameraShakeCaller : public engine::Component {
 public:
  float ProjectileShakeDuration = 0.08f;
  float ProjectileShakeAmount = 0.1f;

  void Start() override;
};
