#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws nothing: for headless runs without screenshots.
class DummyRenderer : public Renderer {
 public:
  void Draw(const RenderFrame&, const DrawList2D&) override {}
  void Present() override {}
  Image Capture() override { return {}; }
  bool drawsAnything() const override { return false; }
};

}  // namespace engine
