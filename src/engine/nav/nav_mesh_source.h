#pragma once

#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {

// The level geometry a navigation mesh is built from, and the size of the agents that walk it.
// Floors are added as triangles or boxes; obstacles are boxes too (their sides block, and their
// tops are walkable islands that agents cannot climb onto unless low enough).
struct NavMeshSource {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle, wound so (b - a) × (c - a) points up

  float agentRadius = 0.4f;    // walls are kept this far away from the agents' paths
  float agentHeight = 2.0f;    // clearance needed under ceilings
  float agentMaxClimb = 0.4f;  // highest step an agent walks up
  float maxSlope = 45;         // steepest walkable slope, degrees
  float cellSize = 0.2f;       // horizontal voxel size of the build
  float cellHeight = 0.05f;    // vertical voxel size of the build

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
  }

  // A solid box of the given centre, full size and rotation.
  void AddBox(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity()) {
    int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
      Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
      vertices.push_back(center + rotation * Vector3::Scale(corner, size));
    }
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z; faces wound counter-clockwise seen from outside.
    static constexpr int kFaces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1},
                                          {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : kFaces)
      triangles.insert(triangles.end(), {first + f[0], first + f[1], first + f[2]});
  }
};

}  // namespace engine
