#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "engine/ui/graphic.h"

// Shows what a portrait camera draws into its texture, stretched over the element.
class PortraitView : public engine::Graphic {
 public:
  std::shared_ptr<engine::RenderTexture> texture;

  void Draw(const engine::GraphicDrawContext& context) override {
    engine::DrawQuad2D quad;
    quad.color = drawnColor();
    quad.renderTexture = texture ? texture->id : 0;
    context.AddQuad(context.rect, quad);
  }
};
