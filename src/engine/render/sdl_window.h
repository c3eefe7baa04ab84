#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/gl_surface.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// A desktop window with an OpenGL 3.3 core context, over SDL2. Reports its size to engine::Screen.
class SdlWindow : public GlSurface {
 public:
  // Opens a resizable window and makes its context current; nullptr with the reason in *error.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string* error);
  ~SdlWindow() override;

  // Hands every event since the last call to `handle` (for the input driver), in order, once all
  // of them are read; notes resizes and close requests.
  void PollEvents(const std::function<void(const SDL_Event&)>& handle);
  bool closeRequested() const { return closeRequested_; }

  void MakeCurrent() override;
  int drawableWidth() const override;
  int drawableHeight() const override;
  void SwapBuffers() override;

 private:
  SdlWindow(SDL_Window* window, void* context);
  void ReportSize() const;

  SDL_Window* window_;
  void* context_;
  bool closeRequested_ = false;
};

}  // namespace engine
