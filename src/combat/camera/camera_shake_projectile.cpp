/*
 * Registers ShakeCamera under its name and turns a call of it into an animator trigger, or into
 * nothing without an animator.
 */
#include "combat/camera/camera_shake_projectile.h"

#include "engine/anim/animator.h"

void CameraShakeProjectile::RegisterMethods(engine::MethodTable& m) {
  m.Add("ShakeCamera", &CameraShakeProjectile::ShakeCamera);
}

void CameraShakeProjectile::ShakeCamera() {
  if (CamerShakeAnimator) CamerShakeAnimator->SetTrigger("CameraShakeTrigger");
}
