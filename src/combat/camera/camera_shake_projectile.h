#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

namespace engine {
class Animator;
}

// Shakes the camera through its animation: ShakeCamera sets "CameraShakeTrigger" on the animator.
class CameraShakeProjectile : public engine::Component {
 public:
  engine::Handle<engine::Animator> CamerShakeAnimator;

  static void RegisterMethods(engine::MethodTable& methods);
  void ShakeCamera();
};
