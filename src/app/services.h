#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/text/text_shaper.h"

namespace engine {
class World;
class SdlInput;
}  // namespace engine

namespace app {

// The devices the game runs on, chosen once for a run: a window gets the real ones (sound card,
// keyboard and mouse, network, the desktop), a headless run their quiet doubles; the simulation
// services (store, physics, interface, tweens, analytics, videos) are the same in both.
struct Services {
  engine::SdlInput* sdlInput = nullptr;  // fed with the window's events; nullptr when headless
  std::unique_ptr<engine::TextShaper> textShaper;

  // Installs every service into the world. The save store never fails: a file it cannot use is
  // moved aside or replaced by memory, with a log line.
  void Install(engine::World& world, const CommandLine& commandLine, bool windowed);
};

}  // namespace app
