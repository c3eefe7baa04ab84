#pragma once

#include <chrono>

namespace app {

// Decides when frames start so the loop runs at most fps frames per second without drifting;
// after a stall of more than a frame it starts afresh instead of rushing to catch up.
class FramePacer {
 public:
  // Seconds to wait from `now` before the next frame starts, and records that start.
  double WaitBeforeNextFrame(double now, int fps);

 private:
  double nextStart_ = -1;
};

// The length of each frame as the game loop sees it.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Waits until the next frame is due at fps and returns the real seconds the last frame lasted.
  virtual float NextFrame(int fps) = 0;
};

// Real time: measures the steady clock and sleeps to cap the frame rate.
class SteadyFrameClock : public FrameClock {
 public:
  SteadyFrameClock();
  float NextFrame(int fps) override;

 private:
  double Now() const;
  std::chrono::steady_clock::time_point origin_;
  double last_ = 0;
  FramePacer pacer_;
};

// Headless runs: every frame lasts exactly 1 / fps, at once, so runs repeat.
class SteppedFrameClock : public FrameClock {
 public:
  float NextFrame(int fps) override { return 1.0f / static_cast<float>(fps > 0 ? fps : 30); }
};

}  // namespace app
