/*
 * Moves a content element with the pointer by changing its anchored position. A drag records where
 * the pointer and the content started; each later event adds the whole move since then and passes
 * it to SetContentPosition, which pulls the content back when clamped.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
  RectTransform* view = View();
  if (view && !view->GetComponent<RectMask2D>()) view->gameObject().AddComponent<RectMask2D>();
}

Vector2 ScrollRect::contentPosition() const {
  RectTransform* c = content.Get();
  return c ? c->anchoredPosition : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  c->anchoredPosition = position;
  // The position must be stored first, because ClampOffset measures the content where it stands
  // now.
  if (movementType == MovementType::Clamped) c->anchoredPosition += ClampOffset();
}

Vector2 ScrollRect::ClampOffset() const {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (!c || !view) return {};
  const Rect v = view->rect();
  // Goes through canvas space to express the content's bounds in the view's space, so scale and
  // rotation count.
  const Rect b = (view->LocalToCanvas().Inverse() * c->LocalToCanvas()).Bounds(c->rect());
  auto axis = [](float min, float size, float viewMin, float viewSize, float pivot) {
    // Content smaller than the view stays where its pivot puts it inside the view.
    if (size < viewSize) {
      const float wanted = viewMin + (viewSize - size) * pivot;
      return wanted - min;
    }
    // With content at least as large as the view, a gap can open at one end only. In a view from 0
    // to 100, content from -220 to 80 moves by 20.
    if (min > viewMin) return viewMin - min;
    if (min + size < viewMin + viewSize) return viewMin + viewSize - (min + size);
    return 0.0f;
  };
  Vector2 offset;
  if (horizontal) offset.x = axis(b.x, b.width, v.x, v.width, c->pivot.x);
  if (vertical) offset.y = axis(b.y, b.height, v.y, v.height, c->pivot.y);
  return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  UiSystem* ui = UiSystem::Current();
  RectTransform* view = View();
  if (!ui || !view || !content) return;
  dragging_ = true;
  // Measured in the view, which stays put while the content moves.
  pointerStart_ = ui->ScreenToLocal(*view, data.position);
  contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  UiSystem* ui = UiSystem::Current();
  RectTransform* view = View();
  if (!dragging_ || !ui || !view || !content) return;
  Vector2 move = ui->ScreenToLocal(*view, data.position) - pointerStart_;
  if (!horizontal) move.x = 0;
  if (!vertical) move.y = 0;
  SetContentPosition(contentStart_ + move);
}

}  // namespace engine
