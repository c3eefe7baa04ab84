/*
 * Works out an element's rectangle and place from its anchors, pivot and size. rect() climbs to
 * the root to learn the parents' sizes, LocalToParent places one element, and LocalToCanvas chains
 * those placements upwards. Nothing is cached, so results follow the current fields, and the cost
 * grows with the depth.
 */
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
  // Looks at the direct parent only: a parent without a RectTransform ends the chain, and this
  // element then counts as a root.
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Vector2 RectTransform::ParentSizeOrOwn() const {
  if (RectTransform* p = parentRect()) return p->size();
  return {};
}

Rect RectTransform::rect() const {
  if (RectTransform* p = parentRect()) return RectWithin(p->rect());
  Vector2 size = sizeDelta;
  // A root that carries a canvas takes the canvas's size, and its sizeDelta is ignored.
  if (Canvas* c = gameObject().GetComponent<Canvas>()) size = c->size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::RectWithin(const Rect& parent) const {
  // Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180.
  const Vector2 size = Mul(anchorMax - anchorMin, {parent.width, parent.height}) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 wanted) {
  // The inverse of RectWithin: wanting 180 across a span of 200 stores -20.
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
  if (RectTransform* p = parentRect()) return PlacementWithin(p->rect());
  const Rect own = rect();
  return Affine2D::Translation({-own.x, -own.y});
}

Affine2D RectTransform::PlacementWithin(const Rect& parent) const {
  const Vector2 anchorPoint = Blend(anchorMin, anchorMax, pivot);
  // The parent's rect has its origin at the parent's pivot, so its x and y must be added in.
  const Vector2 reference{parent.x + parent.width * anchorPoint.x, parent.y + parent.height * anchorPoint.y};
  const Vector3 s = transform().localScale();
  // Most elements are not turned; their angle needs no trigonometry.
  const bool turned = transform().localRotation() != Quaternion::identity();
  const float angle = turned ? transform().localEulerAngles().z : 0.0f;
  return Affine2D::Placement(reference + anchoredPosition, angle, {s.x, s.y});
}

Affine2D RectTransform::LocalToCanvas() const {
  Affine2D m = LocalToParent();
  // Each parent's map goes on the left, so it is applied after those further in.
  for (const RectTransform* p = parentRect(); p; p = p->parentRect()) m = p->LocalToParent() * m;
  return m;
}

void RectTransform::SetParent(RectTransform* parent, bool keepPlace) {
  const Vector2 before = LocalToCanvas().Apply({0, 0});
  transform().SetParent(parent ? &parent->transform() : nullptr, false);
  if (!keepPlace) return;
  const Vector2 after = LocalToCanvas().Apply({0, 0});
  const Affine2D parentToCanvas = parent ? parent->LocalToCanvas() : Affine2D{};
  // The shift is measured in canvas units, while anchoredPosition counts in the parent's: under a
  // parent scaled by 2, a shift of 10 becomes 5.
  anchoredPosition += parentToCanvas.Inverse().ApplyVector(before - after);
}

}  // namespace engine
