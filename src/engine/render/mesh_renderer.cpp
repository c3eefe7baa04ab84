/*
 * Turns a renderer's transform, size and shared material into one draw part, and gives the sphere
 * used to cull it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

void AppendPrimitive(std::vector<DrawPart>& out, PrimitiveKind kind, const Matrix4x4& pose, Vector3 size,
                     Color color, MaterialLook look) {
  // Size sits on the right of the product, so it stretches the unit mesh along its own axes before
  // the pose turns it.
  out.push_back({kind, pose * Matrix4x4::Scale(size), color, look});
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
  // Half the box diagonal holds at any rotation: an extent of (2, 2, 1) gives radius 1.5. The
  // absolute values cover mirrored scales.
  radius = 0.5f * Vector3(std::fabs(extent.x), std::fabs(extent.y), std::fabs(extent.z)).magnitude();
}

}  // namespace engine
