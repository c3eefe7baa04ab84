#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rect and a handle, set by dragging.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  // Stretched from the start of its parent to the value.
  Handle<RectTransform> fillRect;
  // Placed at the value along its parent.
  Handle<RectTransform> handleRect;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float value() const { return value_; }
  // Sets the value clamped to [min, max] (rounded for whole numbers); tells onValueChanged on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value's place between min and max, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Start() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override { SetFromPointer(data); }
  void OnDrag(const PointerEventData& data) override { SetFromPointer(data); }

 private:
  float Clamped(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);
  bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
