#include "engine/render/primitive_mesh.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr int kSegments = 14;
constexpr int kRings = 9;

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

PrimitiveMesh Sphere() {
  PrimitiveMesh mesh;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float polar = Mathf::PI * ring / kRings;
    for (int seg = 0; seg <= kSegments; ++seg) {
      const float azimuth = 2 * Mathf::PI * seg / kSegments;
      Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      mesh.vertices.push_back({n * 0.5f, n});
    }
  }
  const uint32_t row = kSegments + 1;
  for (uint32_t ring = 0; ring < kRings; ++ring)
    for (uint32_t seg = 0; seg < kSegments; ++seg) {
      const uint32_t a = ring * row + seg, b = a + row;
      for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh.indices.push_back(i);
    }
  return mesh;
}

void AddCap(PrimitiveMesh& mesh, float y, Vector3 normal) {
  const auto centre = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, normal});
  for (int seg = 0; seg <= kSegments; ++seg) {
    const float a = 2 * Mathf::PI * seg / kSegments;
    mesh.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal});
  }
  for (uint32_t seg = 0; seg < kSegments; ++seg) {
    const uint32_t a = centre + 1 + seg, b = a + 1;
    if (normal.y > 0) {
      for (uint32_t i : {centre, b, a}) mesh.indices.push_back(i);
    } else {
      for (uint32_t i : {centre, a, b}) mesh.indices.push_back(i);
    }
  }
}

PrimitiveMesh Cylinder() {
  PrimitiveMesh mesh;
  for (int seg = 0; seg <= kSegments; ++seg) {
    const float a = 2 * Mathf::PI * seg / kSegments;
    const Vector3 n{std::cos(a), 0, std::sin(a)};
    mesh.vertices.push_back({{n.x * 0.5f, 0.5f, n.z * 0.5f}, n});
    mesh.vertices.push_back({{n.x * 0.5f, -0.5f, n.z * 0.5f}, n});
  }
  for (uint32_t seg = 0; seg < kSegments; ++seg) {
    const uint32_t top = seg * 2, bottom = top + 1, nextTop = top + 2, nextBottom = top + 3;
    for (uint32_t i : {top, nextTop, bottom, nextTop, nextBottom, bottom}) mesh.indices.push_back(i);
  }
  AddCap(mesh, 0.5f, Vector3::up());
  AddCap(mesh, -0.5f, Vector3::down());
  return mesh;
}

PrimitiveMesh Plane() {
  PrimitiveMesh mesh;
  AddQuad(mesh, Vector3::up(), Vector3::right() * 0.5f, Vector3::back() * 0.5f);
  for (auto& v : mesh.vertices) v.position.y = 0;
  return mesh;
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Box:
      return Box();
    case PrimitiveKind::Sphere:
    case PrimitiveKind::Capsule:
      return Sphere();
    case PrimitiveKind::Cylinder:
      return Cylinder();
    case PrimitiveKind::Plane:
      return Plane();
  }
  return Box();
}

}  // namespace engine
