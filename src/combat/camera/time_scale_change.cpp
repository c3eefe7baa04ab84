/*
 * Changes the game's time scale for a while and remembers both the scale it found and the one it
 * set, so that End can tell whether the change is still its own.
 */
#include "combat/camera/time_scale_change.h"

#include "engine/core/clock.h"

bool TimeScaleChange::Begin(float scale) {
  const float now = engine::Time::TimeScale();
  if (now == 0) return false;
  // Going from 1 to 0.2 and then to 0.5 keeps found_ at 1, so End gives back 1, not 0.2. A scale
  // set by something else in between becomes the one to give back.
  if (!active_ || now != set_) found_ = now;
  set_ = scale < 0 ? 0 : scale;
  active_ = true;
  engine::Time::SetTimeScale(set_);
  return true;
}

void TimeScaleChange::End() {
  if (!active_) return;
  active_ = false;
  if (engine::Time::TimeScale() == set_) engine::Time::SetTimeScale(found_);
}
