#pragma once

#include "combat/camera/time_scale_change.h"
#include "engine/core/component.h"

// Slows the game briefly; on the main camera.
class CamSlowMotionDelay : public engine::Component {
 public:
  float slowMotionTimeScale = 0.2f;

  // Ends a running slow motion and starts one that lasts duration seconds of real time, then gives
  // back the time scale it found (unless something else changed it meanwhile).
  void StartSlowMotionDelay(float duration);
  engine::Routine SlowMotionRoutine(float duration);
  void OnDisable() override;

 private:
  TimeScaleChange change_;
};
