#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule collider: height is end to end including both caps (never less than 2 × radius),
// along the local axis given by direction (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
};

}  // namespace engine
