#include "garage/portrait_shot.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void PortraitShot::LateUpdate() {
  if (++frames_ < kFramesDrawn) return;
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(false);
  SetEnabled(false);
}

void PortraitShot::Retake() {
  frames_ = 0;
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(true);
  SetEnabled(true);
}
