#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/frame_clock.h"
#include "engine/core/draw_list_2d.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace app {

// What a run of the loop did.
struct LoopStats {
  int64_t frames = 0;
  double simulatedSeconds = 0;  // game time of the world at the end
  double realSeconds = 0;       // wall-clock time the run took
  int screenshots = 0;          // screenshot files written
  double busiestFrameSeconds = 0;  // wall-clock time of the longest frame, screenshots left out
};

// The frame loop: before-frame callback, World::Frame with the frame's real length, the 3D frame
// and the interface drawn, an optional screenshot, present; at most Screen::targetFrameRate() per second.
class GameLoop {
 public:
  GameLoop(engine::World& world, engine::Renderer& renderer, FrameClock& clock);

  // Fills the interface drawn over the 3D frame; the list arrives empty each frame.
  std::function<void(engine::DrawList2D&)> buildInterface;
  // Runs before each frame with its number (from 1): window events, scripted input, a scripted player.
  std::function<void(int64_t frame)> beforeFrame;
  // Asked after each frame; true ends the run.
  std::function<bool()> quitRequested;

  // Writes frame_NNNNNN.png into dir after every `every` frames (frames every, 2 * every, ...).
  void CaptureEvery(int every, std::string dir);

  // Runs maxFrames frames, or until quitRequested when maxFrames is negative.
  LoopStats Run(int64_t maxFrames);

 private:
  bool WriteScreenshot(int64_t frame);

  engine::World& world_;
  engine::Renderer& renderer_;
  FrameClock& clock_;
  engine::DrawList2D interface_;
  int captureEvery_ = 0;
  std::string captureDir_;
};

}  // namespace app
