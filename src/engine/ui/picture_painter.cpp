/*
 * Builds shapes as functions from a point to a signed distance and paints them into an image. Fill
 * samples a shape at pixel centres, turns the distance into coverage and blends the colour by it,
 * using the distance again to skip along the row. The shape functions capture their inputs by
 * value, so they can be combined and kept after the call that made them.
 */
#include "engine/ui/picture_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PicturePainter::Fill(const Distance& shape, Color color) {
  Fill(shape, color, {0, 0}, {static_cast<float>(image_.width), static_cast<float>(image_.height)});
}

void PicturePainter::Fill(const Distance& shape, Color color, Vector2 from, Vector2 to) {
  // One pixel more on every side for the antialiased edge.
  const int x0 = std::max(0, static_cast<int>(std::floor(from.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(from.y)) - 1);
  const int x1 = std::min(image_.width, static_cast<int>(std::ceil(to.x)) + 1);
  const int y1 = std::min(image_.height, static_cast<int>(std::ceil(to.y)) + 1);
  // A pixel the opaque colour covers whole takes it as it is: nothing of the pixel below shows.
  const bool opaque = color.a >= 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1;) {
      const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // Coverage is half where d = 0, reaches 1 at d = -0.5 and 0 at d = 0.5.
      const float coverage = Mathf::Clamp01(0.5f - d);
      // A shape's distance changes no faster than the point moves, so the next |d| - 1 pixels of the
      // row lie as wholly outside or inside as this one: they need no distance of their own.
      const float clear = std::fabs(d);  // not a number: this pixel alone
      // With d = 5.3 at x = 10 the run is pixels 10 to 14; the last lies 4 further on, so its
      // distance is still at least 1.3. Capping by the rest of the row before the cast keeps a
      // huge distance within int.
      const int end = x + (clear >= 2 ? static_cast<int>(std::min(clear, static_cast<float>(x1 - x))) : 1);
      if (coverage <= 0 || (opaque && coverage >= 1)) {
        if (coverage > 0) image_.SetPixels(x, y, end - x, color);
        x = end;
        continue;
      }
      for (; x < end; ++x) {
        const float a = color.a * coverage;
        const Color under = image_.GetPixel(x, y);
        // Colours are not premultiplied, so mix divides by the resulting alpha; a zero one is
        // skipped first.
        const float outA = a + under.a * (1 - a);
        if (outA <= 0) continue;
        auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
        image_.SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
      }
    }
}

PicturePainter::Distance PicturePainter::Circle(Vector2 centre, float radius) {
  return [=](Vector2 p) { return Vector2::Distance(p, centre) - radius; };
}

PicturePainter::Distance PicturePainter::Box(Vector2 centre, Vector2 halfSize, float cornerRadius) {
  return [=](Vector2 p) {
    // Measured from a core box shrunk by the corner radius, which is taken off again at the end:
    // half size 10, radius 2 and a point 13 to the right give 5 - 2 = 3.
    const float qx = std::fabs(p.x - centre.x) - halfSize.x + cornerRadius;
    const float qy = std::fabs(p.y - centre.y) - halfSize.y + cornerRadius;
    const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
  };
}

PicturePainter::Distance PicturePainter::Polygon(std::vector<Vector2> points) {
  return [pts = std::move(points)](Vector2 p) {
    // With no points the loop never runs and the result stays far outside, so nothing is painted.
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vector2 e = pts[j] - pts[i], w = p - pts[i];
      const float len2 = e.x * e.x + e.y * e.y;
      const float t = len2 > 0 ? Mathf::Clamp01((w.x * e.x + w.y * e.y) / len2) : 0.0f;
      best = std::min(best, (w - e * t).magnitude());
      // Counts the edges crossed to the right of the point; an odd count means inside. The
      // differing y test also keeps the divisor from being zero.
      if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
          p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        inside = !inside;
    }
    return inside ? -best : best;
  };
}

PicturePainter::Distance PicturePainter::Outline(Distance shape, float halfThickness) {
  return [=](Vector2 p) { return std::fabs(shape(p)) - halfThickness; };
}

PicturePainter::Distance PicturePainter::Union(Distance a, Distance b) {
  return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

PicturePainter::Distance PicturePainter::Subtract(Distance a, Distance b) {
  return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}

std::vector<Vector2> PicturePainter::StarPoints(Vector2 centre, float outer, float inner, int points) {
  std::vector<Vector2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate: 5 points give 10 corners, 36 degrees apart. The cosine is
    // subtracted below because y runs down the image.
    const float angle = Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
  }
  return pts;
}

}  // namespace engine
