#pragma once

// A screen that a reward flight reports its arrival to (the daily reward's claim).
class RewardFlightHandler {
 public:
  virtual ~RewardFlightHandler() = default;
  // The flight of a claimed reward has arrived.
  virtual void RewardUpdate() = 0;
};
