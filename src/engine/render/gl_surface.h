#pragma once

namespace engine {

// Where an OpenGL 3.3 core context lives: a window, or a headless context with no frame buffer.
class GlSurface {
 public:
  virtual ~GlSurface() = default;
  virtual void MakeCurrent() = 0;
  // Size of the surface's own frame buffer in pixels; 0 when it has none (offscreen).
  virtual int drawableWidth() const = 0;
  virtual int drawableHeight() const = 0;
  // Shows the surface's frame buffer; nothing offscreen.
  virtual void SwapBuffers() = 0;
};

}  // namespace engine
