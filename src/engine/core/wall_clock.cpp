/*
 * Reads the system clock until Pin stores an instant, then derives the time from that instant and
 * the world's real-time clock.
 */
#include "engine/core/wall_clock.h"

#include <optional>

#include "engine/core/per_world.h"
#include "engine/core/world.h"

namespace engine {

namespace {
struct Pinned {
  std::optional<WallClock::TimePoint> at;
  double realTimeAtPin = 0;
};
PerWorld<Pinned> g_pinned;
}  // namespace

WallClock::TimePoint WallClock::Now() {
  if (!g_pinned->at) return std::chrono::system_clock::now();
  const double elapsed = World::Current().clock().realTime - g_pinned->realTimeAtPin;
  // Fractional seconds must be cast to the clock's own ticks. Pinned at real time 12 and read at
  // 14.5, the result is 2.5 seconds after the pinned instant.
  return *g_pinned->at + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(elapsed));
}

void WallClock::Pin(TimePoint at) {
  g_pinned->at = at;
  g_pinned->realTimeAtPin = World::Current().clock().realTime;
}

}  // namespace engine
