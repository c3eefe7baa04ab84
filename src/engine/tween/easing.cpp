/*
 * Computes the curves from a few basic shapes: Out flips a shape in time and value, InOut joins a
 * half-size copy to its mirror image, and ApplyEase picks the combination. The functions keep no
 * state, so a curve can be sampled at times in any order.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
// InOut halves the dip of the curve it is given, so it needs a stronger one: InBack dips to about
// -0.1, InBackStrong to about -0.2, which halves to -0.1 again.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with low points 0, 0.75, 0.9375 and 0.984375. As n equals d * d, neighbouring
// pieces meet at 1: at t = 2 / d the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Elastic(float t) {
  // Pins the ends; at t = 0 the formula alone would give about -0.0005.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Mathf::PI / 3));
}

// Builds in-out from an in curve: the first half eases in, the second mirrors it.
template <class In>
float InOut(In in, float t) {
  // The halves meet at in(1) / 2 = 0.5. With a quadratic, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float InSine(float t) { return 1 - std::cos(t * Mathf::PI / 2); }
// Without the test the curve would start at about 0.001 instead of 0.
float InExpo(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10); }
// The max keeps the root real when rounding puts t slightly above 1.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBackStrong(float t) { return (kBackInOut + 1) * t * t * t - kBackInOut * t * t; }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Applies an in curve as out: mirrored in time and value.
template <class In>
float Out(In in, float t) {
  return 1 - in(1 - t);
}

// A kind of 0 is in, 1 is out, anything else in-out; n = 2 at t = 0.5 gives 0.25, 0.75 and 0.5.
float PowerEase(int n, int kind, float t) {
  auto in = [n](float x) { return Power(x, n); };
  if (kind == 0) return in(t);
  if (kind == 1) return Out(in, t);
  return InOut(in, t);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return PowerEase(2, 0, t);
    case Ease::OutQuad:
      return PowerEase(2, 1, t);
    case Ease::InOutQuad:
      return PowerEase(2, 2, t);
    case Ease::InCubic:
      return PowerEase(3, 0, t);
    case Ease::OutCubic:
      return PowerEase(3, 1, t);
    case Ease::InOutCubic:
      return PowerEase(3, 2, t);
    case Ease::InQuart:
      return PowerEase(4, 0, t);
    case Ease::OutQuart:
      return PowerEase(4, 1, t);
    case Ease::InOutQuart:
      return PowerEase(4, 2, t);
    case Ease::InQuint:
      return PowerEase(5, 0, t);
    case Ease::OutQuint:
      return PowerEase(5, 1, t);
    case Ease::InOutQuint:
      return PowerEase(5, 2, t);
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return t >= 1 ? 1.0f : Out(InExpo, t);
    case Ease::InOutExpo:
      return t >= 1 ? 1.0f : InOut(InExpo, t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(InCirc, t);
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBackStrong, t);
    case Ease::InElastic:
      return Elastic(t);
    case Ease::OutElastic:
      return Out(Elastic, t);
    case Ease::InOutElastic:
      return InOut(Elastic, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace engine
