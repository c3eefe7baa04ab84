#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/matrix4x4.h"
#include "engine/render/primitive_mesh.h"

namespace engine {

class Camera;

// One primitive of a drawable, placed in world space: the unit mesh scaled and posed by model.
struct DrawPart {
  PrimitiveKind kind = PrimitiveKind::Box;
  Matrix4x4 model;
  Color color = Color::white();
  MaterialLook look = MaterialLook::Lit;
};

// A component that draws primitives with a material. Hidden when `visible` is false, when disabled
// or when its object is inactive. Knows which cameras drew it in the last rendered frame.
class Drawable : public Component {
 public:
  bool visible = true;
  // The material, possibly shared with other renderers; never null after construction.
  std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();

  // This renderer's own material: copies the shared one first when others use it too.
  Material& material();
  void SetMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = m ? std::move(m) : std::make_shared<Material>();
  }

  // Appends this renderer's parts in world space.
  virtual void CollectParts(std::vector<DrawPart>& out) const = 0;
  // A sphere around every part, in world space, for culling.
  virtual void Bounds(Vector3& centre, float& radius) const = 0;

  // Drawn by at least one camera in the last rendered frame.
  bool isVisible() const;
  bool WasSeenBy(const Camera& camera) const;

  // Called by the frame collector.
  void MarkSeen(uint64_t frameSerial, uint32_t cameraBit);

 private:
  uint64_t seenSerial_ = 0;
  uint32_t seenCameras_ = 0;
};

}  // namespace engine
