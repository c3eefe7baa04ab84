#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vector2 Blend(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Vector2 RectTransform::ParentSizeOrOwn() const {
  if (RectTransform* p = parentRect()) return p->size();
  return {};
}

Rect RectTransform::rect() const {
  Vector2 size;
  if (parentRect()) {
    size = Mul(anchorMax - anchorMin, ParentSizeOrOwn()) + sizeDelta;
  } else if (Canvas* c = gameObject().GetComponent<Canvas>()) {
    size = c->size();
  } else {
    size = sizeDelta;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 wanted) {
  const Vector2 span = parentRect() ? Mul(anchorMax - anchorMin, ParentSizeOrOwn()) : Vector2{};
  sizeDelta = wanted - span;
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Affine2D RectTransform::LocalToParent() const {
  const Rect own = rect();
  RectTransform* p = parentRect();
  if (!p) return Affine2D::Translation({-own.x, -own.y});
  const Rect pr = p->rect();
  const Vector2 anchorPoint = Blend(anchorMin, anchorMax, pivot);
  const Vector2 reference{pr.x + pr.width * anchorPoint.x, pr.y + pr.height * anchorPoint.y};
  const Vector3 s = transform().localScale();
  return Affine2D::Placement(reference + anchoredPosition, transform().localEulerAngles().z, {s.x, s.y});
}

Affine2D RectTransform::LocalToCanvas() const {
  Affine2D m = LocalToParent();
  for (const RectTransform* p = parentRect(); p; p = p->parentRect()) m = p->LocalToParent() * m;
  return m;
}

void RectTransform::SetParent(RectTransform* parent, bool keepPlace) {
  const Vector2 before = LocalToCanvas().Apply({0, 0});
  transform().SetParent(parent ? &parent->transform() : nullptr, false);
  if (!keepPlace) return;
  const Vector2 after = LocalToCanvas().Apply({0, 0});
  const Affine2D parentToCanvas = parent ? parent->LocalToCanvas() : Affine2D{};
  anchoredPosition += parentToCanvas.Inverse().ApplyVector(before - after);
}

}  // namespace engine
