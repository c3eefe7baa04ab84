#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector3.h"

namespace engine {

// The meshes the game is drawn with. Capsules are drawn as a cylinder with two spheres.
enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Plane };

// A unit mesh: box and sphere span -0.5..0.5, the cylinder has diameter 1 and height 1 along y,
// the plane is 1 x 1 in x and z facing up. Renderers scale them to their size.
struct PrimitiveMesh {
  struct Vertex {
    Vector3 position;
    Vector3 normal;
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside in a right-handed view

  static PrimitiveMesh Build(PrimitiveKind kind);
};

}  // namespace engine
