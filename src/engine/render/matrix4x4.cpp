/*
 * Builds and combines the transforms that place and project geometry. Each builder starts from the
 * identity and overwrites only the entries it needs, with translation in column 3.
 */
#include "engine/render/matrix4x4.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  Matrix4x4 r;
  // The columns of a rotation matrix are the turned x, y and z axes.
  const Vector3 cols[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
  for (int c = 0; c < 3; ++c) {
    r.m[c][0] = cols[c].x;
    r.m[c][1] = cols[c].y;
    r.m[c][2] = cols[c].z;
  }
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r = Rotate(q);
  const float sc[3] = {s.x, s.y, s.z};
  // Scaling the rotation's columns gives R * S without a full multiply; column 3 is not touched,
  // so the translation stays unscaled.
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) r.m[c][row] *= sc[c];
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float nearPlane, float farPlane) {
  const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r.m[0][0] = f / aspect;
  r.m[1][1] = f;
  // Maps depth to -1..1 after the divide by w = -z: with near 1 and far 3, z = -1 gives -1 and z =
  // -3 gives 1.
  r.m[2][2] = (farPlane + nearPlane) / (nearPlane - farPlane);
  r.m[2][3] = -1;
  r.m[3][2] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
  r.m[3][3] = 0;
  return r;
}

Matrix4x4 Matrix4x4::Ortho2D(float left, float right, float bottom, float top) {
  Matrix4x4 r;
  r.m[0][0] = 2 / (right - left);
  // Negative when bottom is the larger value, which flips y: with top 0 and bottom 100, y 0 maps
  // to 1 and y 100 to -1.
  r.m[1][1] = 2 / (top - bottom);
  r.m[2][2] = -1;
  r.m[3][0] = -(right + left) / (right - left);
  r.m[3][1] = -(top + bottom) / (top - bottom);
  return r;
}

// The product applies o first and this matrix second, so the order of the operands matters.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
      r.m[c][row] = sum;
    }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float out[4];
  for (int row = 0; row < 4; ++row)
    out[row] = m[0][row] * p.x + m[1][row] * p.y + m[2][row] * p.z + m[3][row];
  // A w close to zero is replaced by 1, so the result is left undivided instead of becoming
  // infinite.
  const float w = std::fabs(out[3]) > 1e-12f ? out[3] : 1.0f;
  return {out[0] / w, out[1] / w, out[2] / w};
}

// Column 3 is left out, so translation has no effect on a direction; scale still changes its
// length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

}  // namespace engine
