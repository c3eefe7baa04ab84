/*
 * Provides three-float vector arithmetic by value, with the compound operators built on the plain
 * ones. Helpers that divide by a length first test it, returning the input, the target or zero
 * when there is no usable direction. RotateTowards combines most of them and falls back to
 * straight-line movement when either vector has almost no length.
 */
#pragma once

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

// A 3D vector of floats: positions, directions, scales and Euler angles in degrees.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Does not test s: a zero divisor gives infinities or NaN, so the helpers below check the length
  // before dividing.
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  // Compares components exactly, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector3&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root; compare it with a squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Unit vector in the same direction; zero for (near) zero vectors.
  Vector3 normalized() const {
    // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and swapping them flips the sign: right crossed with up gives
  // forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // Interpolates with t clamped to [0, 1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  // Returns the target itself once it is within reach, so repeated calls arrive exactly and do not
  // overshoot. From the origin to (10, 0, 0) with a step of 3 gives (3, 0, 0); a negative step
  // moves away from the target.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float dist = delta.magnitude();
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
  }
  // Turns direction current towards target by at most maxRadians, changing length by at most maxMagnitude.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
  // Shortens but never lengthens: (6, 8, 0) limited to 5 becomes (3, 4, 0).
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength && m > 0.0f ? v / m * maxLength : v;
  }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

inline Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
  float curLen = current.magnitude();
  float tarLen = target.magnitude();
  // Length changes separately from direction, so the turn and the change of length each keep their
  // own limit.
  float newLen = Mathf::MoveTowards(curLen, tarLen, maxMagnitude);
  if (curLen < 1e-6f || tarLen < 1e-6f) return MoveTowards(current, target, maxMagnitude);
  Vector3 a = current / curLen;
  Vector3 b = target / tarLen;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos would return
  // NaN.
  float cosAngle = Mathf::Clamp(Dot(a, b), -1.0f, 1.0f);
  float angle = std::acos(cosAngle);
  // The remaining angle fits in this step, so take the target's direction exactly instead of
  // turning past it.
  if (angle <= maxRadians || angle < 1e-6f) return b * newLen;
  Vector3 axis = Cross(a, b);
  // Opposite vectors have no unique turning plane, so any axis perpendicular to a will do. It is
  // built from the x axis unless a lies nearly along it, in which case the y axis is used.
  if (axis.sqrMagnitude() < 1e-12f) axis = std::fabs(a.x) < 0.9f ? Cross(a, right()) : Cross(a, up());
  axis = axis.normalized();
  // Rodrigues' rotation of a about axis by maxRadians.
  float c = std::cos(maxRadians), s = std::sin(maxRadians);
  // Turning (1, 0, 0) towards (0, 1, 0) by 30 degrees uses axis (0, 0, 1) and gives about (0.866,
  // 0.5, 0).
  Vector3 rotated = a * c + Cross(axis, a) * s + axis * Dot(axis, a) * (1 - c);
  return rotated.normalized() * newLen;
}

}  // namespace engine
