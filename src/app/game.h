#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/frame_clock.h"
#include "app/game_loop.h"
#include "app/services.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {
class GlSurface;
class SdlWindow;
}  // namespace engine

namespace app {

// One run of the game: the devices the command line picks, the world with its first scene, the loop.
// Window: SDL window, OpenGL, real time capped to the target frame rate. Headless: no window and
// stepped time, drawn offscreen on EGL when screenshots are asked for and not drawn otherwise.
class Game {
 public:
  // Opens the devices and loads the first scene; nullptr with the reason in *error.
  static std::unique_ptr<Game> Start(const CommandLine& commandLine, std::string* error);
  ~Game();

  engine::World& world() { return *world_; }
  engine::Renderer& renderer() { return *renderer_; }
  GameLoop& loop() { return *loop_; }
  // The window, or nullptr when headless.
  engine::SdlWindow* window() { return window_; }
  const CommandLine& commandLine() const { return commandLine_; }

  // Runs the frames the command line asked for, or until the window closes.
  LoopStats Run() { return loop_->Run(commandLine_.frames); }

 private:
  Game() = default;
  bool OpenDevices(std::string* error);
  void WireLoop();

  CommandLine commandLine_;
  std::unique_ptr<engine::World> world_;
  Services services_;
  std::unique_ptr<engine::GlSurface> surface_;
  engine::SdlWindow* window_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<GameLoop> loop_;
};

}  // namespace app
