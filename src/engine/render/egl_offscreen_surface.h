#pragma once

#include <memory>
#include <string>

#include "engine/render/gl_surface.h"

namespace engine {

// A headless OpenGL 3.3 core context on Mesa's surfaceless EGL platform: draws without X.
class EglOffscreenSurface : public GlSurface {
 public:
  // Opens the context and makes it current; nullptr with the reason in *error when unavailable.
  static std::unique_ptr<EglOffscreenSurface> Open(std::string* error);
  ~EglOffscreenSurface() override;

  void MakeCurrent() override;
  int drawableWidth() const override { return 0; }
  int drawableHeight() const override { return 0; }
  void SwapBuffers() override {}

 private:
  EglOffscreenSurface(void* display, void* context) : display_(display), context_(context) {}
  void* display_;
  void* context_;
};

}  // namespace engine
