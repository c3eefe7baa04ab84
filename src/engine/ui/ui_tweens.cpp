/*
 * Builds tweens that move one property of an interface element towards a target value. The public
 * functions differ in the getter and setter they hand to Make, which binds both to the component
 * and registers the tween with the current Tweens, so they share one path and keep no state here.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

// The caller names V, so the target converts to the type the setter takes; the rest is deduced.
// The lambdas hold a raw pointer, so the component is passed along too, tying the tween's life to
// it.
template <class V, class C, class Get, class Set>
Tween Make(C& component, Get get, Set set, V to, float duration) {
  C* c = &component;
  return Tweens::Current().Property<V>(
      &c->gameObject(), c, [c, get] { return get(*c); }, [c, set](V v) { set(*c, v); }, to, duration);
}

}  // namespace

Tween UiTweens::AnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
  return Make<Vector2>(
      rect, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; }, to, duration);
}

// Writes x and leaves y alone, so it can run beside AnchoredY on the same rectangle.
Tween UiTweens::AnchoredX(RectTransform& rect, float to, float duration) {
  return Make<float>(
      rect, [](RectTransform& r) { return r.anchoredPosition.x; },
      [](RectTransform& r, float v) { r.anchoredPosition.x = v; }, to, duration);
}

Tween UiTweens::AnchoredY(RectTransform& rect, float to, float duration) {
  return Make<float>(
      rect, [](RectTransform& r) { return r.anchoredPosition.y; },
      [](RectTransform& r, float v) { r.anchoredPosition.y = v; }, to, duration);
}

Tween UiTweens::Size(RectTransform& rect, Vector2 to, float duration) {
  return Make<Vector2>(
      rect, [](RectTransform& r) { return r.sizeDelta; },
      [](RectTransform& r, Vector2 v) { r.sizeDelta = v; }, to, duration);
}

Tween UiTweens::Color(Graphic& graphic, engine::Color to, float duration) {
  return Make<engine::Color>(
      graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, engine::Color v) { g.SetColor(v); }, to,
      duration);
}

// An ease that overshoots may yield 1.1, so values are clamped on their way in; toAlpha itself is
// not.
Tween UiTweens::Fade(Graphic& graphic, float toAlpha, float duration) {
  return Make<float>(
      graphic, [](Graphic& g) { return g.alpha(); },
      [](Graphic& g, float v) { g.SetAlpha(Mathf::Clamp01(v)); }, toAlpha, duration);
}

Tween UiTweens::FillAmount(UiImage& image, float to, float duration) {
  return Make<float>(
      image, [](UiImage& i) { return i.fillAmount(); }, [](UiImage& i, float v) { i.SetFillAmount(v); }, to,
      duration);
}

Tween UiTweens::SliderValue(Slider& slider, float to, float duration) {
  return Make<float>(
      slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); }, to, duration);
}

}  // namespace engine
