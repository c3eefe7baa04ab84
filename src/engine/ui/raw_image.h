#pragma once

#include "engine/core/image.h"
#include "engine/ui/graphic.h"

namespace engine {

// Shows any image as it is, such as a camera's picture; uvRect picks the part shown.
class RawImage : public Graphic {
 public:
  ImageRef texture;
  Rect uvRect{0, 0, 1, 1};

  void Draw(const GraphicDrawContext& context) override {
    DrawQuad2D quad;
    quad.color = drawnColor();
    quad.image = texture;
    quad.uv = uvRect;
    context.AddQuad(context.rect, quad);
  }
};

}  // namespace engine
