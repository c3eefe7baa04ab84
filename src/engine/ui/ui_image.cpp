/*
 * Draws a sprite or plain colour as one quad, as a partly filled quad, or as up to nine quads
 * whose borders keep their size.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/ui/pictures.h"

namespace engine {

void UiImage::SetPicture(std::string_view name) { sprite_ = Pictures::Get(name); }

void UiImage::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void UiImage::Draw(const GraphicDrawContext& context) {
  DrawQuad2D quad;
  quad.color = drawnColor();
  quad.image = sprite_.image;
  // A sliced image without a picture has no borders to measure and falls through to one plain
  // quad.
  if (type == Type::Sliced && sprite_.image) return DrawSliced(context, quad);
  if (type == Type::Filled) {
    if (fillAmount_ <= 0) return;
    quad.fill = fillMethod == FillMethod::Horizontal ? QuadFill::Horizontal
                : fillMethod == FillMethod::Vertical ? QuadFill::Vertical
                                                     : QuadFill::Radial360;
    quad.fillAmount = fillAmount_;
    quad.fillFromEnd = fillOrigin == 1;
  }
  context.AddQuad(context.rect, quad);
}

void UiImage::DrawSliced(const GraphicDrawContext& context, DrawQuad2D quad) {
  const Rect r = context.rect;
  const float iw = static_cast<float>(sprite_.image->width), ih = static_cast<float>(sprite_.image->height);
  // Borders shrink together when the rect is smaller than both of them.
  const float sx = std::min(1.0f, r.width / std::max(1e-3f, sprite_.borderLeft + sprite_.borderRight));
  const float sy = std::min(1.0f, r.height / std::max(1e-3f, sprite_.borderBottom + sprite_.borderTop));
  const float xs[4] = {r.x, r.x + sprite_.borderLeft * sx, r.xMax() - sprite_.borderRight * sx, r.xMax()};
  const float ys[4] = {r.y, r.y + sprite_.borderBottom * sy, r.yMax() - sprite_.borderTop * sy, r.yMax()};
  // These stay unscaled, so a shrunken border still shows its whole strip of the picture.
  const float us[4] = {0, sprite_.borderLeft / iw, 1 - sprite_.borderRight / iw, 1};
  // Image v runs downwards while the rect's y runs upwards.
  const float vs[4] = {1, 1 - sprite_.borderBottom / ih, sprite_.borderTop / ih, 0};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Skips parts without area, such as the middle when the borders meet.
      if (part.width <= 0 || part.height <= 0) continue;
      // vs falls as j rises, so vs[j + 1] is the smaller edge. With a height of 100 and a bottom
      // border of 20, the bottom row starts at 0.8 and is 0.2 high.
      quad.uv = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      context.AddQuad(part, quad);
    }
}

}  // namespace engine
