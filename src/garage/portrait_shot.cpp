#include "garage/portrait_shot.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void PortraitShot::LateUpdate() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    SetEnabled(false);
    return;
  }
  // The texture is made and filled only when the camera draws; a frame that drew nothing counts for nothing.
  const uint64_t drawn = camera->drawnFrameSerial();
  if (drawn == 0 || drawn == lastDrawnFrame_) return;
  lastDrawnFrame_ = drawn;
  if (++frames_ < kFramesDrawn) return;
  camera->SetEnabled(false);
  SetEnabled(false);
}

void PortraitShot::Retake() {
  frames_ = 0;
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(true);
  SetEnabled(true);
}
