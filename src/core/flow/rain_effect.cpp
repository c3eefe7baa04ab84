/*
 * Finds the object tagged "Player" once at start, then keeps the rain at a fixed height above it.
 */
#include "core/flow/rain_effect.h"

#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"

void RainEffect::Start() {
  if (followTarget) target = engine::GameObject::FindWithTag("Player");
  if (disableForLowEnd && GameConstants::isLowEndDevice()) gameObject().SetActive(false);
}

void RainEffect::Update() {
  if (!followTarget) return;
  // The position is set afresh, not accumulated: a target at height 2 puts the rain at 7.
  if (engine::GameObject* followed = target.Get())
    transform().SetPosition(followed->transform().position() + engine::Vector3{0, kHeightAboveTarget, 0});
}
