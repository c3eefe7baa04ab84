#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/image.h"
#include "engine/core/vector2.h"

namespace engine {

// A small CPU rasteriser for drawn pictures: shapes given as signed distances (negative inside,
// in pixels) are blended over the image with an antialiased edge one pixel wide. A shape's value may
// change by no more than the distance its point moves, as the distances of the shapes made here do.
class PicturePainter {
 public:
  using Distance = std::function<float(Vector2)>;

  PicturePainter(int width, int height) : image_(width, height) {}
  // A picture that starts filled with the background colour.
  PicturePainter(int width, int height, Color background) : image_(width, height, background) {}

  // Blends colour over the pixels inside the shape.
  void Fill(const Distance& shape, Color color);
  // The same for a shape known to lie within the rectangle from..to (pixels): only the pixels there
  // are looked at.
  void Fill(const Distance& shape, Color color, Vector2 from, Vector2 to);
  Image& image() { return image_; }

  static Distance Circle(Vector2 centre, float radius);
  static Distance Box(Vector2 centre, Vector2 halfSize, float cornerRadius = 0);
  // A closed polygon in any winding.
  static Distance Polygon(std::vector<Vector2> points);
  // A band of the given half thickness around a shape's edge.
  static Distance Outline(Distance shape, float halfThickness);
  static Distance Union(Distance a, Distance b);
  // Points of a but not of b.
  static Distance Subtract(Distance a, Distance b);
  // A regular star with the given number of points, the first pointing up.
  static std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int points);

 private:
  Image image_;
};

}  // namespace engine
