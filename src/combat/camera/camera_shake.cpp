/*
 * Jitters a camera around its rest position while the shared time and strength last. Each enabled
 * CameraShake wears down the same two values, so two of them in one world use up a shake twice as
 * fast.
 */
#include "combat/camera/camera_shake.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

void CameraShake::Awake() {
  if (!camTransform) camTransform = &gameObject();
}

void CameraShake::OnEnable() {
  if (camTransform) originalPos = camTransform->transform().localPosition();
}

void CameraShake::Update() {
  if (!camTransform) return;
  engine::Transform& cam = camTransform->transform();
  const float wear = engine::Time::DeltaTime() * decreaseFactor;
  if (shakeDuration.Get() > 0) {
    cam.SetLocalPosition(originalPos + engine::Random::InsideUnitSphere() * shakeAmount.Get());
    shakeDuration.Get() -= wear;
  }
  // Strength wears off even with no time left. With 0.08 s, strength 0.1 and a factor of 1, the
  // jitter stops after about 0.08 s and the rest position returns at about 0.1 s.
  if (shakeAmount.Get() > 0) shakeAmount.Get() -= wear;
  if (shakeAmount.Get() <= 0) {
    shakeDuration = 0;
    shakeAmount = 0;
    cam.SetLocalPosition(originalPos);
  }
}
