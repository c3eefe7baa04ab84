/*
 * Holds a colour as four floats, with named constants, conversion from 8-bit components and
 * interpolation. Nothing clamps the components themselves, so callers keep them in range.
 */
#pragma once

#include "engine/core/mathf.h"

namespace engine {

// A linear RGBA colour with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // Colour from 8-bit components.
  static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
    // Divides by 255 so that 255 maps to exactly 1 and 51 to 0.2.
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }

  // Compares the floats exactly, so colours reached by different arithmetic may differ.
  constexpr bool operator==(const Color&) const = default;
  // Interpolates every component with t clamped to [0, 1].
  static Color Lerp(Color x, Color y, float t) {
    // Without the clamp a t of 1.5 would overshoot y; with it the result is y's colour.
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

}  // namespace engine
