#pragma once

// One temporary change of the game's time scale (slow motion, hit pause, the level-start slow
// motion). It gives back the scale it found, but only when nobody changed the scale since it set
// it; a paused game (scale 0) is never changed, so no effect can un-pause it.
class TimeScaleChange {
 public:
  // Sets the scale unless the game is paused; false when paused. A change already running keeps
  // the scale it found first.
  bool Begin(float scale);
  // Gives back the scale found by Begin when the scale is still the one Begin set.
  void End();
  bool active() const { return active_; }

 private:
  bool active_ = false;
  float found_ = 1;
  float set_ = 1;
};
