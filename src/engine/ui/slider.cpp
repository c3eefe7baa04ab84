/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Pointer positions become a fraction of the track, then a value through SetNormalizedValue and
 * SetValue, so they obey the same clamping, rounding and notification as calls from code.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

float Slider::Clamped(float v) const {
  v = Mathf::Clamp(v, min_, max_);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // Puts the old value through the new range, which notifies listeners if it has to change.
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compares the stored values, so setting 5 on a slider already at its maximum of 1 stays silent.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = vertical() ? 1 : 0;
  auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  // At a quarter, the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed; the other axis is
  // left alone.
  if (RectTransform* fill = fillRect.Get()) {
    set(fill->anchorMin, reversed() ? 1 - t : 0);
    set(fill->anchorMax, reversed() ? 1 : t);
  }
  if (RectTransform* handle = handleRect.Get()) {
    set(handle->anchorMin, reversed() ? 1 - t : t);
    set(handle->anchorMax, reversed() ? 1 - t : t);
  }
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
  if (!interactable()) return;
  UiSystem* ui = UiSystem::Current();
  // The track is the fill's (or handle's) parent, or the slider itself.
  RectTransform* track = GetComponent<RectTransform>();
  if (RectTransform* f = fillRect.Get(); f && f->parentRect())
    track = f->parentRect();
  else if (RectTransform* h = handleRect.Get(); h && h->parentRect())
    track = h->parentRect();
  if (!ui || !track) return;
  const Vector2 local = ui->ScreenToLocal(*track, data.position);
  const Rect r = track->rect();
  // On a track from -100 to 100, a pointer at 50 gives 0.75, or 0.25 reversed; with whole numbers
  // from 0 to 10 that is 2.5, stored as 3.
  float t =
      vertical() ? Mathf::InverseLerp(r.y, r.yMax(), local.y) : Mathf::InverseLerp(r.x, r.xMax(), local.x);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace engine
