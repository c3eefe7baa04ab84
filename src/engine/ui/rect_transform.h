#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/ui/affine_2d.h"

namespace engine {

class Canvas;

// The rectangle of an interface element, laid out in its parent's rectangle. Units are canvas
// units with y up; anchors (0, 0) are the parent's bottom left, (1, 1) its top right. The object's
// Transform gives the hierarchy, the local scale (x, y) and the rotation about the screen axis (z).
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  // Pivot's offset from the anchor reference point (the anchors blended by the pivot).
  Vector2 anchoredPosition;
  // Size beyond the anchors' span; the full size when both anchors coincide.
  Vector2 sizeDelta{100, 100};

  // The rectangle in the element's own space: origin at the pivot, y up.
  Rect rect() const;
  Vector2 size() const {
    const Rect r = rect();
    return {r.width, r.height};
  }
  // Changes sizeDelta so the rectangle gets the given size with the current anchors.
  void SetSize(Vector2 size);
  // Anchors spanning the whole parent, no margins.
  void Stretch();
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min, anchorMax = max; }

  // The nearest parent element, or nullptr for a root.
  RectTransform* parentRect() const;
  // The canvas this element belongs to (on this object or a parent), or nullptr.
  Canvas* canvas() const;
  // Maps this element's space into its parent's space (into canvas space with origin at the bottom
  // left, for a root).
  Affine2D LocalToParent() const;
  // rect() and LocalToParent() of an element that has a parent element, given that parent's rect;
  // a walk down the hierarchy uses them to place each element once.
  Rect RectWithin(const Rect& parent) const;
  Affine2D PlacementWithin(const Rect& parent) const;
  Affine2D LocalToCanvas() const;
  // Re-parents; with keepPlace the element keeps its place in the canvas by changing its anchored
  // position (scale and rotation of the new parents are not compensated).
  void SetParent(RectTransform* parent, bool keepPlace);

 private:
  Vector2 ParentSizeOrOwn() const;
};

}  // namespace engine
