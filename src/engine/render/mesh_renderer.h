#pragma once

#include "engine/render/drawable.h"

namespace engine {

// Draws one primitive at its object's transform. Size is the full extent before the transform's
// scale: box edges, sphere diameter, capsule and cylinder (diameter, height, diameter), plane x and z.
class MeshRenderer : public Drawable {
 public:
  PrimitiveKind mesh = PrimitiveKind::Box;
  Vector3 size = Vector3::one();

  void CollectParts(std::vector<DrawPart>& out) const override;
  void Bounds(Vector3& centre, float& radius) const override;
};

// Appends the part of a primitive of the given size posed by `pose`.
void AppendPrimitive(std::vector<DrawPart>& out, PrimitiveKind kind, const Matrix4x4& pose, Vector3 size,
                     Color color, MaterialLook look);

}  // namespace engine
