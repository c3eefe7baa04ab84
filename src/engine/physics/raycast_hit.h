#pragma once

#include "engine/core/vector3.h"

namespace engine {

class Collider;

// Where a ray met a collider. The collider pointer is valid until the next step or object removal.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;  // from the ray's origin along its direction
};

}  // namespace engine
