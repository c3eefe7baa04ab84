#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

void AppendPrimitive(std::vector<DrawPart>& out, PrimitiveKind kind, const Matrix4x4& pose, Vector3 size,
                     Color color, MaterialLook look) {
  if (kind != PrimitiveKind::Capsule) {
    out.push_back({kind, pose * Matrix4x4::Scale(size), color, look});
    return;
  }
  const float diameter = std::max(size.x, size.z);
  const float body = std::max(size.y - diameter, 0.0f);
  const Vector3 ball{size.x, diameter, size.z};
  out.push_back({PrimitiveKind::Cylinder, pose * Matrix4x4::Scale({size.x, body, size.z}), color, look});
  for (float end : {-0.5f, 0.5f})
    out.push_back({PrimitiveKind::Sphere,
                   pose * Matrix4x4::Translate({0, body * end, 0}) * Matrix4x4::Scale(ball), color, look});
}

void MeshRenderer::CollectParts(std::vector<DrawPart>& out) const {
  const Transform& t = transform();
  AppendPrimitive(out, mesh, Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()), size,
                  sharedMaterial->color, sharedMaterial->look);
}

void MeshRenderer::Bounds(Vector3& centre, float& radius) const {
  const Transform& t = transform();
  const Vector3 extent = Vector3::Scale(size, t.lossyScale());
  centre = t.position();
  radius = 0.5f * Vector3(std::fabs(extent.x), std::fabs(extent.y), std::fabs(extent.z)).magnitude();
}

}  // namespace engine
