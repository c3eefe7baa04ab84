#pragma once

#include <array>
#include <cstdint>

#include "engine/core/vector3.h"
#include "engine/physics/layer_mask.h"

namespace engine {

// World-wide physics settings that exist before any physics world does: gravity and the layer
// collision matrix. Read by the physics drivers; game code changes them through Physics.
struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};
  // Bit b of collides[a] is set when layers a and b collide.
  std::array<uint32_t, LayerMask::kLayerCount> collides;
  // Grows whenever the matrix changes, so drivers know to refilter their pairs.
  uint64_t matrixVersion = 0;

  PhysicsSettings() { collides.fill(~0u); }
  bool LayersCollide(int a, int b) const {
    return a >= 0 && a < LayerMask::kLayerCount && b >= 0 && b < LayerMask::kLayerCount &&
           (collides[a] >> b & 1u) != 0;
  }

  // The current world's settings (fresh for every new world).
  static PhysicsSettings& Current();
};

}  // namespace engine
