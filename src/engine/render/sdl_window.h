#pragma once

#include <SDL2/SDL_events.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl_surface.h"

struct SDL_Window;

namespace engine {

// A desktop window with an OpenGL 3.3 core context, over SDL2. Reports its size to engine::Screen.
class SdlWindow : public GlSurface {
 public:
  // Opens a resizable window and makes its context current; nullptr with the reason in *error.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string* error);
  ~SdlWindow() override;

  // Every event since the last call, for the input driver too; notes resizes and close requests.
  std::vector<SDL_Event> PollEvents();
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
