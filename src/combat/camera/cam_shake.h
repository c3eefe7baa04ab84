#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vector3.h"

// Shakes the main camera it sits on: each Shake runs the three curves over `time` and then puts
// the camera back at its rest position. Several shakes may overlap.
class CamShake : public engine::Component {
 public:
  engine::AnimationCurve camShakeX, camShakeY, camShakeZ;  // over 0..1
  float multiplier = 1;
  bool randomize = false;
  float time = 0.5f;
  engine::Vector3 originalPos{0, 1.1f, 0};  // the camera's local rest position

  // Starts one shake of that intensity.
  void Shake(float intensity);
  void Shake2(float) {}
  // -0.5 or 0.5, with even chance.
  static float getRandomValue();
  // Shakes the main camera when it carries a CamShake.
  static void ShakeMain(float intensity);

  engine::Routine ShakeRoutine(float intensity);
};
