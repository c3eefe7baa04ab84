#pragma once

#include "engine/core/component.h"
#include "engine/core/vector3.h"

// Keeps the fighters (every object tagged "Player" or "Enemy") inside the part of the level they can
// walk: between its end walls and within the floor's depth. A fighter found outside after a physics
// step, pushed through an end wall or carried over it by a knockdown's flight, is put back `inset`
// inside the nearest edge with its motion along the floor stopped, so nobody is left where no one
// can reach them. Fighters do not stand on each other either: one found on top of another, wedged
// against a wall or landed on a head, is slid off sideways.
class WalkableArea : public engine::Component {
 public:
  float minX = 0, maxX = 0;  // the inner faces of the end walls
  float minZ = 0, maxZ = 0;  // the floor's front and back edges
  float inset = 0.5f;

  void FixedUpdate() override;
  // Where a fighter at `at` belongs: `at` when it is inside, else the nearest point inset inside.
  engine::Vector3 Inside(engine::Vector3 at) const;
};
