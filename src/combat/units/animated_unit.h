#pragma once

// A unit's logic as its animation clips reach it: the events that every fighter's clips fire.
class AnimatedUnit {
 public:
  virtual ~AnimatedUnit() = default;

  // The attack or reaction in progress is over.
  virtual void Ready() = 0;
  // The attack's hit frame: strike what the hit box holds.
  virtual void CheckForHit() = 0;
};
