#pragma once

#include <string>

#include "combat/units/figure_moves.h"
#include "engine/core/component.h"

// Poses the FigureRenderer on its object after the Animator beside it every frame, so the drawn
// figure shows the move of the animation state (see FigureMoves), dressed in the costume its hero
// wears. The figure stands idle from the start, and stays so without an animation.
class FigurePoser : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string state_;  // the animation state last shown, and its move
  FigureMove move_ = FigureMove::Idle;
};
