#pragma once

#include <cmath>

#include "engine/core/mathf.h"

// Eased interpolations; the parameter is clamped to 0..1 by the final Lerp.
struct MathUtilities {
  // Ease-out.
  static float Sinerp(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, std::sin(value * engine::Mathf::PI * 0.5f));
  }
  // Ease-in.
  static float Coserp(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, 1.0f - std::cos(value * engine::Mathf::PI * 0.5f));
  }
  // Smoothstep.
  static float CoSinLerp(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, value * value * (3.0f - 2.0f * value));
  }
};
