#pragma once

#include <chrono>

namespace engine {

// The machine's calendar clock (UTC). Tests pin it to a fixed instant, which then advances only
// with the world's real time.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  // From now on Now() reads `at` plus the real time that passes in the current world.
  static void Pin(TimePoint at);
};

}  // namespace engine
