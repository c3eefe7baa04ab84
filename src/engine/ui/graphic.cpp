/*
 * Maps a graphic's own rectangle to a rotated screen quad and gives its drawn colour. AddQuad maps
 * the centre as a point and the two edges as vectors. The edge lengths give the size, and the x
 * edge gives the angle.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GraphicDrawContext::AddQuad(Rect local, DrawQuad2D quad) const {
  const Vector2 centre = toScreen.Apply(local.center());
  const Vector2 ex = toScreen.ApplyVector({local.width, 0});
  const Vector2 ey = toScreen.ApplyVector({0, local.height});
  const float w = ex.magnitude(), h = ey.magnitude();
  if (w <= 0 || h <= 0) return;
  quad.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
  quad.rotationDeg = std::atan2(ex.y, ex.x) * Mathf::Rad2Deg;
  // Tiny angles left by atan2 count as none.
  if (std::fabs(quad.rotationDeg) < 1e-3f) quad.rotationDeg = 0;
  // Screen space flips y, so an unmirrored element maps with a negative determinant.
  if (toScreen.determinant() > 0) {
    quad.uv.x += quad.uv.width;
    quad.uv.width = -quad.uv.width;
  }
  quad.clipped = clipped;
  quad.clip = clip;
  list->Add(quad);
}

// The determinant is the area factor, so its root is a length scale: 2 by 8 gives 4.
float GraphicDrawContext::pixelScale() const { return std::sqrt(std::fabs(toScreen.determinant())); }

Color Graphic::drawnColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine
