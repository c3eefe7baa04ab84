#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

// A trigger zone that holds an animation still until something walks in: target is disabled when
// the zone is created and enabled when any collider enters it.
class AnimationTrigger : public engine::Component {
 public:
  engine::Handle<engine::Animator> target;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
