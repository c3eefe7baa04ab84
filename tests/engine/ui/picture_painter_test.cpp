/*
 * Checks the painter's output pixel by pixel: soft edges, fills limited to a rectangle, and a
 * comparison with a plain reference painter that evaluates the shape at each pixel. Images are
 * compared exactly, so any shortcut in the painter has to give identical values.
 */
#include "engine/ui/picture_painter.h"

#include <gtest/gtest.h>

#include "engine/core/mathf.h"

namespace {

using engine::Color;
using engine::PicturePainter;
using engine::Vector2;

// No tolerance is allowed. Only a's size is looked at, so b must be at least as large.
bool SameImage(const engine::Image& a, const engine::Image& b) {
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
    }
  return true;
}

TEST(PicturePainters, FillInsideTheShapeAndLeaveTheRestClear) {
  PicturePainter painter(16, 16);
  // The box spans x from 4.5 to 11.5, and pixel 11 has its centre at exactly 11.5.
  painter.Fill(PicturePainter::Box({8, 8}, {3.5f, 4}), {1, 0, 0, 1});
  EXPECT_EQ(painter.image().GetPixel(8, 8).r, 1);
  EXPECT_EQ(painter.image().GetPixel(8, 8).a, 1);
  EXPECT_EQ(painter.image().GetPixel(1, 1).a, 0);
  const Color edge = painter.image().GetPixel(11, 8);  // the pixel centre lies on the edge
  EXPECT_GT(edge.a, 0);
  EXPECT_LT(edge.a, 1);
}

// Painting a shape over its own rectangle gives the very image that painting over the whole does,
// also at the picture's borders.
TEST(PicturePainters, FillWithinTheShapesRectangleLikeOverTheWholePicture) {
  struct Case {
    Vector2 centre, half;
  };
  // The second circle runs over the top left corner and the third over the bottom right one.
  for (const Case c : {Case{{10, 9}, {3.5f, 2.2f}}, Case{{1, 1}, {3, 3}}, Case{{19, 14}, {4, 4}}}) {
    PicturePainter whole(20, 15), bounded(20, 15);
    // A half transparent coat first, so the circle has something to blend with. It ends at y 14,
    // which leaves the last row clear.
    for (PicturePainter* p : {&whole, &bounded}) p->Fill(PicturePainter::Box({10, 7}, {10, 7}), {0, 0, 1, 0.5f});
    whole.Fill(PicturePainter::Circle(c.centre, c.half.x), {1, 1, 0, 0.8f});
    // The rectangle is the circle's bare extent, although its soft edge reaches half a pixel
    // further.
    bounded.Fill(PicturePainter::Circle(c.centre, c.half.x), {1, 1, 0, 0.8f}, c.centre - Vector2{c.half.x, c.half.x},
                 c.centre + Vector2{c.half.x, c.half.x});
    EXPECT_TRUE(SameImage(whole.image(), bounded.image())) << c.centre.x << ", " << c.centre.y;
  }
}

// Every pixel as the shape's distance at its centre says, looked at one by one.
engine::Image PaintedPixelByPixel(engine::Image image, const PicturePainter::Distance& shape, Color color) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Full from half a pixel inside the edge, 0.5 on it, none from half a pixel outside.
      const float coverage = engine::Mathf::Clamp01(0.5f - shape({x + 0.5f, y + 0.5f}));
      if (coverage <= 0) continue;
      const float a = color.a * coverage;
      const Color under = image.GetPixel(x, y);
      // Alpha 0.6 over 0.5 gives 0.6 + 0.5 * 0.4 = 0.8. Colours are weighted by alpha and divided
      // by this sum.
      const float outA = a + under.a * (1 - a);
      auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
      image.SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
    }
  return image;
}

// The painter passes over runs of pixels far from a shape's edge; the picture must not show it.
TEST(PicturePainters, PaintEveryPixelAsItsOwnDistanceSays) {
  using P = PicturePainter;
  const struct {
    const char* what;
    P::Distance shape;
    Color color;
  } cases[] = {
      {"small circle", P::Circle({40, 30}, 6), {1, 0, 0, 1}},
      {"rounded box", P::Box({20, 25}, {15, 9}, 4), {0, 1, 0, 0.6f}},
      {"ring", P::Outline(P::Circle({50, 20}, 12), 1.5f), {0, 0, 1, 1}},
      {"star", P::Polygon(P::StarPoints({30, 30}, 25, 10, 5)), {1, 1, 0, 0.9f}},
      {"box with a hole", P::Subtract(P::Box({32, 32}, {28, 20}), P::Circle({32, 32}, 10)), {0, 1, 1, 1}},
      {"two dots", P::Union(P::Circle({5, 5}, 3), P::Circle({58, 40}, 2.5f)), {1, 0, 1, 1}},
  };
  PicturePainter painter(64, 48, {0.2f, 0.2f, 0.2f, 0.5f});
  for (const auto& c : cases) {
    // Taken before the fill, from all the shapes painted so far.
    const engine::Image want = PaintedPixelByPixel(painter.image(), c.shape, c.color);
    painter.Fill(c.shape, c.color);
    EXPECT_TRUE(SameImage(painter.image(), want)) << c.what;
  }
}

}  // namespace
