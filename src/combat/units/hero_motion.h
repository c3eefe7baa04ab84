#pragma once

#include "combat/units/direction.h"
#include "engine/core/vector3.h"

// The hero's movement as the enemies and the level's waves see it; the hero's PlayerMovement answers.
class HeroMotion {
 public:
  virtual ~HeroMotion() = default;

  // In a jump of its own.
  virtual bool JumpInProgress() const = 0;
  virtual DIRECTION getCurrentDirection() const = 0;
  // The velocity of the hero's body; zero without one.
  virtual engine::Vector3 BodyVelocity() const = 0;
  // From now on the hero walks to the right by itself, as at the end of a level.
  virtual void StartAutoWalk() = 0;
};
