#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

// Makes a bomb blink before it goes off: its renderers swap between two materials.
class BombFlicker : public engine::Component {
 public:
  static constexpr int kPasses = 20;
  static constexpr float kStartDelay = 0.1f, kPassTime = 0.3f;

  std::shared_ptr<engine::Material> normal, highlighted;

  // After 0.1 s, 20 passes 0.3 s apart over the renderers under this object, alternating normal
  // and highlighted from one renderer to the next, the alternation carrying over between passes.
  void Flicker();
  engine::Routine FlickerRoutine();
};
