#pragma once

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {

// A 4x4 float matrix, column-major (m[column][row]) as OpenGL reads it; transforms column vectors.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  // Translation, then rotation, then scale applied to a point (T * R * S).
  static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
  // OpenGL perspective projection for a camera looking down -z; fov is vertical, in degrees.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float nearPlane, float farPlane);
  // Maps x in [left, right] and y in [top, bottom] to clip space (y down, for pixel coordinates).
  static Matrix4x4 Ortho2D(float left, float right, float bottom, float top);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyVector(Vector3 v) const;
  Vector3 GetColumn3(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
  const float* data() const { return &m[0][0]; }
};

}  // namespace engine
