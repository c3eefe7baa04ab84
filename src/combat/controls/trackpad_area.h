#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/rect.h"

namespace engine {
class RectTransform;
}

// Fits the touch area to the screen's aspect ratio before the first frame, and again 1 s after each
// time it is enabled.
class TrackpadArea : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> myTransform;

  static void RegisterMethods(engine::MethodTable& methods);
  void Start() override;
  void OnEnable() override;
  // Sets myTransform's position and size for the current screen.
  void UpdateLayout();
  // Position (x, y) and size (width, height) of the area for an aspect ratio (width / height).
  static engine::Rect AreaForAspect(float aspect);
};
