#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector3.h"

namespace engine {

// The meshes the game is drawn with.
enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Plane };

// How finely round meshes are divided: coarse for drawables that look small on screen.
enum class MeshDetail { Fine, Coarse };

// A unit mesh: box and sphere span -0.5..0.5, the cylinder has diameter 1 and height 1 along y,
// the plane is 1 x 1 in x and z facing up. Renderers scale them to their size. The capsule is a
// sphere cut at its equator: each half carries its cap side (+1 top, -1 bottom), and the vertex
// shader moves the halves apart by the scaled height so the ends stay round.
struct PrimitiveMesh {
  struct Vertex {
    Vector3 position;
    Vector3 normal;
    float cap = 0;
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside in a right-handed view

  static PrimitiveMesh Build(PrimitiveKind kind, MeshDetail detail = MeshDetail::Fine);
};

}  // namespace engine
