/*
 * Paces real-time frames: the pacer turns the current time into a wait, and the clock sleeps that
 * long before measuring the delta it returns.
 */
#include "app/frame_clock.h"

#include <thread>

namespace app {

double FramePacer::WaitBeforeNextFrame(double now, int fps) {
  const double period = 1.0 / (fps > 0 ? fps : 30);
  // With a 0.02 s period and a start due at 1.00, a call at 1.01 waits 0 and keeps 1.02 as the
  // next start; a call at 1.03 restarts the schedule there.
  if (nextStart_ < 0 || now > nextStart_ + period) nextStart_ = now;
  const double wait = nextStart_ > now ? nextStart_ - now : 0.0;
  nextStart_ += period;
  return wait;
}

SteadyFrameClock::SteadyFrameClock() : origin_(std::chrono::steady_clock::now()) {}

double SteadyFrameClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

float SteadyFrameClock::NextFrame(int fps) {
  const double wait = pacer_.WaitBeforeNextFrame(Now(), fps);
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  const double now = Now();
  const double delta = now - last_;
  last_ = now;
  return static_cast<float>(delta);
}

}  // namespace app
