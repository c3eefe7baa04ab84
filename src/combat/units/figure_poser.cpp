/*
 * Copies the animator's state and phase to the figure each frame, by way of FigureMoves. Without a
 * controller the figure keeps the idle pose set in Awake.
 */
#include "combat/units/figure_poser.h"

#include "core/catalogue/hero_customise.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/figure_renderer.h"

void FigurePoser::Awake() {
  if (auto* figure = GetComponent<engine::FigureRenderer>()) figure->pose = FigureMoves::Name(move_);
}

void FigurePoser::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  auto* figure = GetComponent<engine::FigureRenderer>();
  if (!animator || !figure || !animator->controller()) return;
  const engine::AnimationPose pose = animator->pose();
  // The word search runs only when the state changes; the phase is copied every frame.
  if (pose.state != state_) {
    state_ = std::string(pose.state);
    move_ = FigureMoves::MoveFor(state_);
  }
  figure->pose = FigureMoves::Name(move_);
  figure->poseTime = pose.phase;
  // Without a HeroCustomise above it, the figure keeps whatever costume it was given elsewhere.
  if (auto* dress = GetComponentInParent<HeroCustomise>()) {
    const Costume& c = dress->wornCostume;
    figure->costume = {c.skin, c.shirt, c.trousers, c.shoes, c.hair};
  }
}
