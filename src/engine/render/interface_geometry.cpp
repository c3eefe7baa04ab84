/*
 * Turns one interface quad into plain triangles. AppendQuadTriangles picks the filled part of the
 * rect, AppendRect or AppendRadial emits its corners in unrotated pixels, and each corner passes
 * through a Placer. The Placer works out texture coordinates first and rotates last, so a partial
 * fill shows the matching part of the texture instead of squeezing all of it in.
 */
#include "engine/render/interface_geometry.h"

#include <cmath>

namespace engine {

namespace {

// Places points of the unrotated rect: texture coordinates follow the position, then the turn.
struct Placer {
  const DrawQuad2D& q;
  bool flipV;
  float cosA, sinA;
  Vector2 centre;

  InterfaceVertex At(Vector2 p) const {
    // Fractions are taken against the whole rect, not the filled part; a zero side gives 0 rather
    // than a division by zero.
    const float fx = q.rect.width != 0 ? (p.x - q.rect.x) / q.rect.width : 0;
    const float fy = q.rect.height != 0 ? (p.y - q.rect.y) / q.rect.height : 0;
    float v = q.uv.y + fy * q.uv.height;
    if (flipV) v = 1 - v;
    // With y pointing down, a positive angle turns clockwise on screen: at 90 degrees an offset of
    // (1, 0) becomes (0, 1).
    const Vector2 d = p - centre;
    return {centre.x + d.x * cosA - d.y * sinA, centre.y + d.x * sinA + d.y * cosA, q.uv.x + fx * q.uv.width,
            v, q.color};
  }
};

void AppendRect(const Placer& at, Rect r, std::vector<InterfaceVertex>& out) {
  const Vector2 a{r.x, r.y}, b{r.xMax(), r.y}, c{r.xMax(), r.yMax()}, d{r.x, r.yMax()};
  for (Vector2 p : {a, b, c, a, c, d}) out.push_back(at.At(p));
}

// Where a ray from the centre at `angle` (clockwise from straight up) leaves the rect.
Vector2 Edge(const Rect& r, float angle, bool mirrored) {
  const float dx = (mirrored ? -1.0f : 1.0f) * std::sin(angle), dy = -std::cos(angle);
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  const float tx = std::fabs(dx) > 1e-7f ? hw / std::fabs(dx) : 1e30f;
  const float ty = std::fabs(dy) > 1e-7f ? hh / std::fabs(dy) : 1e30f;
  // The nearer side wins: for a 100 x 50 rect at angle 0, tx is 1e30 and ty is 25, so the ray ends
  // at the middle of the top edge.
  const float t = std::fmin(tx, ty);
  return r.center() + Vector2{dx, dy} * t;
}

void AppendRadial(const Placer& at, const Rect& r, float amount, bool mirrored,
                  std::vector<InterfaceVertex>& out) {
  const float full = 2 * Mathf::PI;
  const float end = amount * full;
  const float corner = std::atan2(r.width * 0.5f, r.height * 0.5f);
  // Corner angles split the sweep so every fan triangle lies along one edge.
  float angles[6];
  int n = 0;
  angles[n++] = 0;
  // Adds only corners the sweep has passed: a square at amount 0.5 gives 0, 45, 135 and 180
  // degrees, so three triangles.
  for (float c : {corner, Mathf::PI - corner, Mathf::PI + corner, full - corner})
    if (c < end) angles[n++] = c;
  angles[n++] = end;
  const Vector2 centre = r.center();
  for (int i = 0; i + 1 < n; ++i)
    for (Vector2 p : {centre, Edge(r, angles[i], mirrored), Edge(r, angles[i + 1], mirrored)})
      out.push_back(at.At(p));
}

}  // namespace

void AppendQuadTriangles(const DrawQuad2D& q, bool flipV, std::vector<InterfaceVertex>& out) {
  const float amount = q.fill == QuadFill::Full ? 1.0f : Mathf::Clamp01(q.fillAmount);
  if (amount <= 0 || q.rect.width <= 0 || q.rect.height <= 0) return;
  const float turn = q.rotationDeg * Mathf::Deg2Rad;
  const Placer at{q, flipV, std::cos(turn), std::sin(turn), q.rect.center()};
  Rect part = q.rect;
  switch (q.fill) {
    case QuadFill::Full:
      break;
    case QuadFill::Horizontal:
      part.width *= amount;
      if (q.fillFromEnd) part.x = q.rect.xMax() - part.width;
      break;
    case QuadFill::Vertical:
      part.height *= amount;
      // Grows from the bottom by default: y 10, height 40 and amount 0.25 leave a strip of height
      // 10 at y 40.
      if (!q.fillFromEnd) part.y = q.rect.yMax() - part.height;
      break;
    case QuadFill::Radial360:
      // A complete sweep is just the whole rect, so it goes on to AppendRect.
      if (amount < 1) {
        AppendRadial(at, q.rect, amount, q.fillFromEnd, out);
        return;
      }
      break;
  }
  AppendRect(at, part, out);
}

}  // namespace engine
