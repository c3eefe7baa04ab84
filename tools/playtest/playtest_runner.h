#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "engine/core/world.h"

namespace playtest {

// Runs the game headless, drawn offscreen, for a number of frames, writing screenshots as it goes.
class PlaytestRunner {
 public:
  static constexpr int64_t kDefaultFrames = 300;

  // Takes the game's command line; it always runs headless, and with screenshots (every 30 frames
  // into "screenshots") and 300 frames unless the command line says otherwise.
  explicit PlaytestRunner(app::CommandLine commandLine);

  // Runs before each frame with its number (from 1): scripted input and a scripted player plug in here.
  std::function<void(engine::World& world, int64_t frame)> beforeFrame;

  // Runs the game; false with the reason in *error when it cannot start.
  bool Run(app::LoopStats& stats, std::string* error);
  const app::CommandLine& commandLine() const { return commandLine_; }

  // "playtest: 300 frames, 10.000 s simulated, 2.310 s real, 10 screenshots"
  static std::string Summary(const app::LoopStats& stats);

 private:
  app::CommandLine commandLine_;
};

}  // namespace playtest
