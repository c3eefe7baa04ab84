#include "engine/ui/picture_painter.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::PicturePainter;
using engine::Vector2;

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
  for (const Case c : {Case{{10, 9}, {3.5f, 2.2f}}, Case{{1, 1}, {3, 3}}, Case{{19, 14}, {4, 4}}}) {
    PicturePainter whole(20, 15), bounded(20, 15);
    for (PicturePainter* p : {&whole, &bounded}) p->Fill(PicturePainter::Box({10, 7}, {10, 7}), {0, 0, 1, 0.5f});
    whole.Fill(PicturePainter::Circle(c.centre, c.half.x), {1, 1, 0, 0.8f});
    bounded.Fill(PicturePainter::Circle(c.centre, c.half.x), {1, 1, 0, 0.8f}, c.centre - Vector2{c.half.x, c.half.x},
                 c.centre + Vector2{c.half.x, c.half.x});
    EXPECT_TRUE(SameImage(whole.image(), bounded.image())) << c.centre.x << ", " << c.centre.y;
  }
}

}  // namespace
