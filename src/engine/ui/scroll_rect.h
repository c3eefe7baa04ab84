#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scroll view: dragging moves the content inside the viewport, which clips it.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  Handle<RectTransform> content;
  // The visible window; the scroll view's own rect when not set. Gets a RectMask2D on Awake.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;

  // The content's anchored position.
  Vector2 contentPosition() const;
  // Moves the content (kept inside the viewport when clamped).
  void SetContentPosition(Vector2 position);

  void Awake() override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData&) override { dragging_ = false; }

 private:
  RectTransform* View() const;
  // The move that brings the content back inside the viewport, in the viewport's units.
  Vector2 ClampOffset() const;

  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_;
};

}  // namespace engine
