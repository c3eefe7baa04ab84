/*
 * Overwrites the shared shake time and strength, so a running shake is replaced, not lengthened.
 */
#include "combat/camera/camera_shake_caller.h"

#include "combat/camera/camera_shake.h"

void CameraShakeCaller::Start() {
  CameraShake::shakeDuration = ProjectileShakeDuration;
  CameraShake::shakeAmount = ProjectileShakeAmount;
}
