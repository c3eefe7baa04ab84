/*
 * Shakes the camera by moving its local position along three curves, with one coroutine per Shake.
 * Overlapping shakes do not add up: each writes a whole position every frame, so the last to run
 * wins, and one that ends puts the camera at rest until another moves it again.
 */
#include "combat/camera/cam_shake.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

void CamShake::Shake(float intensity) { StartCoroutine(ShakeRoutine(intensity), "ShakeRoutine"); }

float CamShake::getRandomValue() { return engine::Random::Range(0, 2) == 0 ? -0.5f : 0.5f; }

void CamShake::ShakeMain(float intensity) {
  if (engine::Camera* camera = engine::Camera::main())
    if (auto* shake = camera->GetComponent<CamShake>()) shake->Shake(intensity);
}

engine::Routine CamShake::ShakeRoutine(float intensity) {
  // Drawn once per shake, so with randomize on an axis keeps its sign for the whole run. At
  // intensity 2 and multiplier 1, a curve value of 0.3 moves it by 0.3 one way or the other.
  const engine::Vector3 r{getRandomValue(), getRandomValue(), getRandomValue()};
  const float s = intensity * multiplier;
  float t = 0;
  while (t < time) {
    const float x = camShakeX.Evaluate(t), y = camShakeY.Evaluate(t), z = camShakeZ.Evaluate(t);
    // Both forms shake about the rest height, so a shake never drops the camera to the rig's origin.
    if (randomize)
      transform().SetLocalPosition({x * s * r.x, y * s * r.y + 1.05f, z * s * r.z});
    else
      transform().SetLocalPosition(originalPos + engine::Vector3{x * s, y * s, z * s});
    t += engine::Time::DeltaTime() / time;
    co_await engine::NextFrame{};
  }
  transform().SetLocalPosition(originalPos);
}
