#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace engine {

// Space kept free inside a layout group's rectangle.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active child elements of its object; the interface applies it before every draw and
// hit test. Children get top-left anchors and their place through anchored position and size.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Lays the children out now.
  virtual void Apply() = 0;

 protected:
  // The active children with a rectangle, in order.
  std::vector<RectTransform*> Children() const;
  // 0, 0.5 or 1 along x (left to right) and y (top to bottom) for the child alignment.
  float AlignX() const { return 0.5f * static_cast<float>(static_cast<int>(childAlignment) % 3); }
  float AlignY() const { return 0.5f * static_cast<float>(static_cast<int>(childAlignment) / 3); }
  // Puts a child's rectangle at (x, y) from the parent's top left, y down, with the given size.
  static void Place(RectTransform& child, float x, float y, Vector2 size);
};

}  // namespace engine
