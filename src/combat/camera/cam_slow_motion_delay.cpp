/*
 * Holds the game at slowMotionTimeScale for a stretch of real time, which the slowed clock cannot
 * lengthen.
 */
#include "combat/camera/cam_slow_motion_delay.h"

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
  // A stopped routine never reaches its End, so change_ stays active and still remembers the scale
  // it found first.
  StopAllCoroutines();
  StartCoroutine(SlowMotionRoutine(duration), "SlowMotionRoutine");
}

engine::Routine CamSlowMotionDelay::SlowMotionRoutine(float duration) {
  if (!change_.Begin(slowMotionTimeScale)) co_return;
  co_await engine::WaitForSecondsRealtime{duration};
  change_.End();
}

void CamSlowMotionDelay::OnDisable() { change_.End(); }
