/*
 * Generates the unit meshes as vertex and index lists. Build picks a division from the detail
 * level and hands it to the generator for the kind; box and plane are made of flat quads and
 * ignore it. Vertices are shared only where the normal is the same, so hard edges such as a
 * cylinder's rim have separate vertices for each side.
 */
#include "engine/render/primitive_mesh.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

namespace {

// Segments go round the y axis, rings run from pole to pole. Rings must be even, so that a row
// falls on the equator where a capsule is cut.
struct Division {
  int segments, rings;
};
Division DivisionOf(MeshDetail detail) {
  return detail == MeshDetail::Fine ? Division{12, 8} : Division{8, 4};
}

// u and v are half edges, and the face lies 0.5 out along its normal. The corners run round the
// face, so u x v must equal the normal's direction for the winding to face outward.
void AddQuad(PrimitiveMesh& mesh, Vector3 normal, Vector3 u, Vector3 v) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  const Vector3 centre = normal * 0.5f;
  const Vector3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
  for (const Vector3& c : corners) mesh.vertices.push_back({c, normal});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

PrimitiveMesh Box() {
  PrimitiveMesh mesh;
  const Vector3 x = Vector3::right() * 0.5f, y = Vector3::up() * 0.5f, z = Vector3::forward() * 0.5f;
  // Each face's u x v points along its normal, which keeps the winding outward-facing.
  AddQuad(mesh, Vector3::right(), -z, y);
  AddQuad(mesh, Vector3::left(), z, y);
  AddQuad(mesh, Vector3::up(), x, -z);
  AddQuad(mesh, Vector3::down(), x, z);
  AddQuad(mesh, Vector3::forward(), x, y);
  AddQuad(mesh, Vector3::back(), -x, y);
  return mesh;
}

// Rows of vertices from the top pole down; a capsule repeats the equator row, once per half.
PrimitiveMesh Sphere(Division d, bool capsule) {
  PrimitiveMesh mesh;
  const int half = d.rings / 2;
  // With 8 rings a sphere has 9 rows and a capsule 10: rows 4 and 5 both lie on ring 4, the first
  // with cap 1 and the second with cap -1.
  const int rows = capsule ? d.rings + 2 : d.rings + 1;
  for (int row = 0; row < rows; ++row) {
    const int ring = capsule && row > half ? row - 1 : row;
    const float polar = Mathf::PI * ring / d.rings;
    const float cap = capsule ? (row <= half ? 1.0f : -1.0f) : 0.0f;
    // The last vertex repeats the first position, which closes the row without wrapping indices; a
    // row therefore holds segments + 1 vertices.
    for (int seg = 0; seg <= d.segments; ++seg) {
      const float azimuth = 2 * Mathf::PI * seg / d.segments;
      Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      mesh.vertices.push_back({n * 0.5f, n, cap});
    }
  }
  const auto row = static_cast<uint32_t>(d.segments + 1);
  // In a capsule the band between the two equator rows has no height here; it becomes the side
  // wall once the halves are moved apart.
  for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rows); ++r)
    for (uint32_t seg = 0; seg < static_cast<uint32_t>(d.segments); ++seg) {
      const uint32_t a = r * row + seg, b = a + row;
      for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh.indices.push_back(i);
    }
  return mesh;
}

// Adds a disc as a fan round its own centre vertex. The rim is not shared with the cylinder's
// side, whose normals point outward instead of along y.
void AddCap(PrimitiveMesh& mesh, int segments, float y, Vector3 normal) {
  const auto centre = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, normal});
  for (int seg = 0; seg <= segments; ++seg) {
    const float a = 2 * Mathf::PI * seg / segments;
    mesh.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal});
  }
  for (uint32_t seg = 0; seg < static_cast<uint32_t>(segments); ++seg) {
    const uint32_t a = centre + 1 + seg, b = a + 1;
    // Angles run from +x towards +z, so the upward cap needs b before a to face outward and the
    // downward cap the reverse.
    if (normal.y > 0) {
      for (uint32_t i : {centre, b, a}) mesh.indices.push_back(i);
    } else {
      for (uint32_t i : {centre, a, b}) mesh.indices.push_back(i);
    }
  }
}

PrimitiveMesh Cylinder(Division d) {
  PrimitiveMesh mesh;
  for (int seg = 0; seg <= d.segments; ++seg) {
    const float a = 2 * Mathf::PI * seg / d.segments;
    const Vector3 n{std::cos(a), 0, std::sin(a)};
    mesh.vertices.push_back({{n.x * 0.5f, 0.5f, n.z * 0.5f}, n});
    mesh.vertices.push_back({{n.x * 0.5f, -0.5f, n.z * 0.5f}, n});
  }
  for (uint32_t seg = 0; seg < static_cast<uint32_t>(d.segments); ++seg) {
    // Side vertices are stored in top and bottom pairs, so the next segment starts two indices
    // later.
    const uint32_t top = seg * 2, bottom = top + 1, nextTop = top + 2, nextBottom = top + 3;
    for (uint32_t i : {top, nextTop, bottom, nextTop, nextBottom, bottom}) mesh.indices.push_back(i);
  }
  AddCap(mesh, d.segments, 0.5f, Vector3::up());
  AddCap(mesh, d.segments, -0.5f, Vector3::down());
  return mesh;
}

PrimitiveMesh Plane() {
  PrimitiveMesh mesh;
  AddQuad(mesh, Vector3::up(), Vector3::right() * 0.5f, Vector3::back() * 0.5f);
  // AddQuad places the face at y 0.5; the plane has to lie at the object's own height.
  for (auto& v : mesh.vertices) v.position.y = 0;
  return mesh;
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveKind kind, MeshDetail detail) {
  const Division d = DivisionOf(detail);
  switch (kind) {
    case PrimitiveKind::Box:
      return Box();
    case PrimitiveKind::Sphere:
      return Sphere(d, false);
    case PrimitiveKind::Capsule:
      return Sphere(d, true);
    case PrimitiveKind::Cylinder:
      return Cylinder(d);
    case PrimitiveKind::Plane:
      return Plane();
  }
  // Reached only by a value outside the enum, which gets a box.
  return Box();
}

}  // namespace engine
