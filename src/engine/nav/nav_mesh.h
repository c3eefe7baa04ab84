#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine {

class World;

enum class NavPathStatus {
  Complete,  // reaches the destination
  Partial,   // ends at the reachable point nearest the destination
  Invalid,   // no path: start or destination is off the mesh
};

// A walkable route: corner points from the start to the end, with the first corner at the start.
struct NavPath {
  std::vector<Vector3> corners;
  NavPathStatus status = NavPathStatus::Invalid;
  // Length along the corners.
  float Length() const;
};

// A level's navigation mesh over Recast (build) and Detour (queries). The level loader builds it
// at load from the level's floors and obstacles and installs it as the world's NavMesh service;
// agents find it there.
class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds a mesh; nullptr, with an error in the log, when the source has nothing walkable.
  static std::unique_ptr<NavMesh> Build(const NavMeshSource& source);
  // Builds a mesh and makes it the world's NavMesh service, replacing the previous level's.
  static NavMesh* Install(World& world, const NavMeshSource& source);
  // The current world's mesh, or nullptr.
  static NavMesh* Current();

  // The nearest point on the mesh within maxDistance (horizontally and vertically) of position.
  bool SamplePosition(Vector3 position, float maxDistance, Vector3* onMesh) const;
  // The shortest walkable route from one point to another; the same ask gives the same route.
  NavPath FindPath(Vector3 from, Vector3 to) const;
  // Tells meshes apart for the life of the process: no two meshes built share an id.
  uint64_t id() const { return id_; }

 private:
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  uint64_t id_;
};

}  // namespace engine
