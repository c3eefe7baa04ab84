#pragma once

#include "engine/physics/collider.h"

namespace engine {

// An oriented box collider; size holds the full edge lengths in local units.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
  }
};

}  // namespace engine
