#pragma once

#include "engine/core/vector3.h"

namespace content {

// An axis-aligned box in world units: its centre and full edge lengths.
struct LevelBox {
  engine::Vector3 center;
  engine::Vector3 size{1, 1, 1};

  engine::Vector3 min() const { return center - size * 0.5f; }
  engine::Vector3 max() const { return center + size * 0.5f; }
  bool Contains(engine::Vector3 p) const;
  bool Contains(const LevelBox& inner) const;
};

}  // namespace content
