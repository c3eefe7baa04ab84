#pragma once

#include "engine/core/component.h"
#include "engine/core/vector3.h"

// A straight-line mover: once fired it glides from its spawn position to a target at a set speed
// and stops there, or after disappearAfterTime seconds, whichever comes first.
class ProjectileTwo : public engine::Component {
 public:
  float disappearAfterTime = 3.0f;
  float disappearTimer = 0;
  bool isActive = false;
  engine::Vector3 direction;
  engine::Vector3 startPosition;
  float movementSpeed = 1.0f;
  engine::Vector3 targetPosition;
  float distanceToTarget = 0;
  float movementValue = 0;  // 0 at the spawn position, 1 at the target

  // Starts a flight from spawnPosition towards target at speed units per second; ignored while flying.
  void Fire(engine::Vector3 target, engine::Vector3 spawnPosition, engine::Vector3 Direction, float speed);
  // Stops the flight where it is.
  void Explode();
  bool GetIsActive() const { return isActive; }
  // Moves the object one step of movementSpeed along direction.
  void MoveWithoutTargetHit();

  void Update() override;
};
