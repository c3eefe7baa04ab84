#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class FigureRenderer;
class GameObject;
}  // namespace engine

// A speaker's likeness on the dialog panel: a figure on the portrait layer that wears the live
// unit's costume, tint and pose every frame, at a hero's size so the stand's camera frames any unit.
// It is a look only, with no body, fight or behaviour of the unit, so nothing the unit does (hits,
// boss moves, registries) runs twice.
class DialogPortrait : public engine::Component {
 public:
  engine::Handle<engine::GameObject> source;  // the live unit; the last look stays once it is gone

  // Puts a portrait of the unit under the stand, facing the camera turned by yaw degrees; nullptr
  // (nothing made) when the unit has no figure.
  static DialogPortrait* Create(engine::GameObject& unit, engine::GameObject& stand, float yaw);

  void LateUpdate() override;

 private:
  void CopyLook(const engine::FigureRenderer& live);
};
