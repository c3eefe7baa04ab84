#pragma once

#include "engine/core/component.h"

// Places a group of on-screen buttons by the screen's aspect ratio: before the first frame its
// rectangle's x becomes -27 on screens wider than 2:1, -38 wider than 1.4:1, else -61.
class TurboButtonsPos : public engine::Component {
 public:
  void Start() override;
  // The x position for a screen of that aspect ratio (width / height).
  static float XForAspect(float aspect);
};
