/*
 * Flies an object along a straight line by interpolating between two stored points. Fire records
 * the path, and Update advances a fraction from 0 to 1 until arrival or the time limit clears
 * isActive. The object stays in place afterwards and can be fired again.
 */
#include "combat/weapons/projectile_two.h"

#include "engine/core/clock.h"
#include "engine/core/transform.h"

void ProjectileTwo::Fire(engine::Vector3 target, engine::Vector3 spawnPosition, engine::Vector3 Direction,
                         float speed) {
  if (isActive) return;
  isActive = true;
  disappearTimer = 0;
  transform().SetPosition(spawnPosition);
  movementSpeed = speed;
  direction = Direction.normalized();
  targetPosition = target;
  distanceToTarget = engine::Vector3::Distance(transform().position(), target);
  startPosition = spawnPosition;
  movementValue = 0;
}

void ProjectileTwo::Explode() {
  disappearTimer = 0;
  isActive = false;
}

void ProjectileTwo::MoveWithoutTargetHit() {
  transform().SetPosition(transform().position() + direction.normalized() * movementSpeed);
}

void ProjectileTwo::Update() {
  if (!isActive) return;
  const float dt = engine::Time::DeltaTime();
  disappearTimer += dt;
  // The position is still updated once below in the frame that reaches the limit.
  if (disappearTimer > disappearAfterTime) {
    disappearTimer = 0;
    isActive = false;
  }
  // A target at the spawn point is reached at once, rather than dividing by a zero distance.
  if (distanceToTarget > 0) movementValue += movementSpeed * dt / distanceToTarget;
  // At 5 units per second over 10 units, a 0.1 s frame adds 0.05, so arrival takes about 2 s;
  // setting the fraction to 1 ends the flight exactly on the target.
  if (movementValue > 1 || distanceToTarget <= 0) {
    movementValue = 1;
    disappearTimer = 0;
    isActive = false;
  }
  transform().SetPosition(engine::Vector3::Lerp(startPosition, targetPosition, movementValue));
}
