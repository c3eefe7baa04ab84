#pragma once

#include "engine/core/component.h"

// Poses the FigureRenderer on its object after the Animator beside it every frame, so the drawn
// figure follows the animation state, dressed in the costume its hero wears.
class FigurePoser : public engine::Component {
 public:
  void LateUpdate() override;
};
