#pragma once

#include <memory>
#include <string>

#include "engine/render/gl_surface.h"
#include "engine/render/renderer.h"

namespace engine {

// The OpenGL 3.3 renderer: draws each frame into an offscreen frame buffer of the game's
// resolution (cameras with a texture into their own), then the interface, and on Present scales
// it to the surface's frame buffer. The same frames are drawn with or without a window.
class GlRenderer : public Renderer {
 public:
  // Builds the renderer on a surface whose context is current; nullptr with the reason in *error.
  static std::unique_ptr<GlRenderer> Create(GlSurface& surface, std::string* error);
  ~GlRenderer() override;

  void Draw(const RenderFrame& frame, const DrawList2D& interface) override;
  void Present() override;
  Image Capture() override;

 private:
  struct State;
  GlRenderer(GlSurface& surface, std::unique_ptr<State> state);

  GlSurface& surface_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
