#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace engine {

// The root of an interface drawn over the screen. Canvases draw in ascending sort order (ties in
// creation order); a later one is on top and takes the pointer first.
class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  int sortOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920, 1080};
  // 0 follows the screen width, 1 the height, between them a logarithmic blend.
  float matchWidthOrHeight = 0.5f;
  // Canvas units per screen pixel factor for ConstantPixelSize.
  float constantScale = 1;

  // Gives the object its root rectangle when it has none.
  void Awake() override;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rectangle's size in canvas units (the screen divided by the scale factor).
  Vector2 size() const;
};

}  // namespace engine
