/*
 * Turns interface quads into triangle lists and measures the result by area, bounds and single
 * vertices, with no drawing device involved. Coordinates run downward in y, so a smaller y is
 * higher on screen.
 */
#include "engine/render/interface_geometry.h"

#include <gtest/gtest.h>

using engine::DrawQuad2D;
using engine::InterfaceVertex;
using engine::QuadFill;

namespace {

// Half the cross product of two edges for each three vertices. The absolute value ignores winding,
// and overlapping triangles count twice, so a fill that covers a spot more than once shows up as
// too large an area.
float Area(const std::vector<InterfaceVertex>& v) {
  float area = 0;
  for (size_t i = 0; i + 2 < v.size(); i += 3)
    area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                      (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
            2;
  return area;
}

// Starts inside out, so the first point sets all four sides; with no points x0 stays above x1.
struct Bounds {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds BoundsOf(const std::vector<InterfaceVertex>& v) {
  Bounds b;
  for (const auto& p : v) {
    b.x0 = std::fmin(b.x0, p.x);
    b.y0 = std::fmin(b.y0, p.y);
    b.x1 = std::fmax(b.x1, p.x);
    b.y1 = std::fmax(b.y1, p.y);
  }
  return b;
}

std::vector<InterfaceVertex> Triangles(const DrawQuad2D& q, bool flipV = false) {
  std::vector<InterfaceVertex> out;
  engine::AppendQuadTriangles(q, flipV, out);
  return out;
}

TEST(InterfaceQuads, CoverTheFilledShareOfTheirRect) {
  struct Case {
    QuadFill fill;
    float amount;
    bool fromEnd;
    float area;
  };
  // Radial fills sweep an angle, so on a rect their area is not proportional to the amount.
  const Case cases[] = {
      {QuadFill::Full, 0.3f, false, 800},         {QuadFill::Horizontal, 0.25f, false, 200},
      {QuadFill::Vertical, 0.5f, true, 400},      {QuadFill::Radial360, 0.125f, false, 50},
      {QuadFill::Radial360, 0.3f, true, 265},     {QuadFill::Radial360, 0.5f, false, 400},
      {QuadFill::Radial360, 0.9f, false, 763.7f}, {QuadFill::Horizontal, 0, false, 0},
      {QuadFill::Radial360, 1.5f, false, 800},
  };
  // The rect's full area is 800. A radial 0.125 is 45 degrees from the top centre: the ray leaves
  // the top edge 10 to the right, and the triangle is 10 * 10 / 2 = 50. An amount of 1.5 counts as
  // 1, and Full ignores its amount.
  for (const Case& c : cases) {
    DrawQuad2D q;
    q.rect = {100, 50, 40, 20};
    q.fill = c.fill;
    q.fillAmount = c.amount;
    q.fillFromEnd = c.fromEnd;
    EXPECT_NEAR(Area(Triangles(q)), c.area, 0.5f) << static_cast<int>(c.fill) << " " << c.amount;
  }
}

TEST(InterfaceQuads, FillFromTheChosenEdge) {
  DrawQuad2D q;
  q.rect = {0, 0, 100, 10};
  q.fill = QuadFill::Horizontal;
  q.fillAmount = 0.3f;
  EXPECT_NEAR(BoundsOf(Triangles(q)).x1, 30, 1e-4f);
  q.fillFromEnd = true;
  EXPECT_NEAR(BoundsOf(Triangles(q)).x0, 70, 1e-4f);

  q.rect = {0, 0, 10, 100};
  q.fill = QuadFill::Vertical;
  q.fillFromEnd = false;
  EXPECT_NEAR(BoundsOf(Triangles(q)).y0, 70, 1e-4f) << "vertical fills rise from the bottom";
  q.fillFromEnd = true;
  EXPECT_NEAR(BoundsOf(Triangles(q)).y1, 30, 1e-4f);

  q.rect = {0, 0, 100, 100};
  q.fill = QuadFill::Radial360;
  q.fillAmount = 0.25f;
  q.fillFromEnd = false;
  const Bounds clockwise = BoundsOf(Triangles(q));
  EXPECT_NEAR(clockwise.x0, 50, 1e-3f) << "a quarter turn clockwise from the top covers the top right";
  EXPECT_NEAR(clockwise.y1, 50, 1e-3f);
  // From the end the sweep runs the other way, so the quarter covers the top left.
  q.fillFromEnd = true;
  EXPECT_NEAR(BoundsOf(Triangles(q)).x1, 50, 1e-3f);
}

TEST(InterfaceQuads, TurnAboutTheirCentreAndCarryTheirTextureArea) {
  DrawQuad2D q;
  q.rect = {0, 0, 40, 20};
  q.uv = {0.5f, 0, 0.5f, 0.25f};
  // The centre is (20, 10). The top left corner's offset (-20, -10) turns into (10, -20), which
  // gives (30, -10), and the 40 by 20 rect becomes 20 wide and 40 tall.
  q.rotationDeg = 90;
  const auto turned = Triangles(q);
  const Bounds b = BoundsOf(turned);
  EXPECT_NEAR(b.x0, 10, 1e-3f);
  EXPECT_NEAR(b.x1, 30, 1e-3f);
  EXPECT_NEAR(b.y0, -10, 1e-3f);
  EXPECT_NEAR(Area(turned), 800, 0.1f);
  // The rect's top-left corner turns clockwise on screen to the top right.
  EXPECT_NEAR(turned[0].x, 30, 1e-3f);
  EXPECT_NEAR(turned[0].y, -10, 1e-3f);
  EXPECT_FLOAT_EQ(turned[0].u, 0.5f);
  EXPECT_FLOAT_EQ(turned[0].v, 0);
  EXPECT_FLOAT_EQ(Triangles(q, true)[0].v, 1) << "rendered pictures are read bottom-up";
  float maxU = 0, maxV = 0;
  for (const auto& v : turned) maxU = std::fmax(maxU, v.u), maxV = std::fmax(maxV, v.v);
  // The uv rect is a start and a size: u runs from 0.5 to 1, v from 0 to 0.25.
  EXPECT_FLOAT_EQ(maxU, 1);
  EXPECT_FLOAT_EQ(maxV, 0.25f);
}

}  // namespace
