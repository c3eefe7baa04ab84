/*
 * Opens an SDL window with its OpenGL context and feeds its events to the game. Open undoes its
 * own steps on failure, and the destructor releases the same things in reverse order. The drawable
 * size is passed to Screen once on opening and again whenever SDL reports a size change.
 */
#include "engine/render/sdl_window.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/screen.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  // These attributes apply to windows and contexts created later, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    // The error text is read before the cleanup, whose own SDL calls could replace it.
    if (error) *error = std::string("SDL: ") + SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The game loop caps the frame rate itself.
  SDL_GL_SetSwapInterval(0);
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<SdlWindow> result(new SdlWindow(window, context));
  result->ReportSize();
  return result;
}

SdlWindow::SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

SdlWindow::~SdlWindow() {
  // The context goes before its window, and the video subsystem last, because both depend on it.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Reading the whole queue first means the handlers already see the latest screen size and close
// request, even for events queued before them.
void SdlWindow::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
  std::vector<SDL_Event> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closeRequested_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportSize();
    events.push_back(e);
  }
  for (const SDL_Event& event : events) handle(event);
}

// Reports pixels, not window units: on a high-DPI display at scale 2, an 800 x 600 window can
// report 1600 x 1200.
void SdlWindow::ReportSize() const { Screen::SetSize(drawableWidth(), drawableHeight()); }

void SdlWindow::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

int SdlWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
