#pragma once

#include <cstdint>

#include "engine/core/component.h"

// On a card portrait's camera: lets the camera draw a few frames, then switches it off, since its
// picture stays in its texture and the hero in it only stands. Only frames actually drawn count: a
// frame run without drawing (a benchmark's warm-up, a window not yet drawing) leaves the texture empty.
class PortraitShot : public engine::Component {
 public:
  static constexpr int kFramesDrawn = 3;

  void LateUpdate() override;
  // Draws the portrait afresh, after the hero's look changed.
  void Retake();

 private:
  int frames_ = 0;
  uint64_t lastDrawnFrame_ = 0;
};
