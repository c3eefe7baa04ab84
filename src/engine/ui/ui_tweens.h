#pragma once

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/tween/tweens.h"

namespace engine {

class Graphic;
class RectTransform;
class Slider;
class UiImage;

// Tween shortcuts for interface elements. Each tween's target is the element's object, so
// Tweens::Kill, Pause and Resume of that object reach it; it ends silently with the component.
struct UiTweens {
  static Tween AnchoredPosition(RectTransform& rect, Vector2 to, float duration);
  static Tween AnchoredX(RectTransform& rect, float to, float duration);
  static Tween AnchoredY(RectTransform& rect, float to, float duration);
  static Tween Size(RectTransform& rect, Vector2 to, float duration);
  static Tween Color(Graphic& graphic, engine::Color to, float duration);
  // Tweens the transparency alone.
  static Tween Fade(Graphic& graphic, float toAlpha, float duration);
  static Tween FillAmount(UiImage& image, float to, float duration);
  static Tween SliderValue(Slider& slider, float to, float duration);
};

}  // namespace engine
