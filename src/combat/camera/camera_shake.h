#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}

// A scene shake of a camera: while the shared shakeDuration lasts the camera jitters around its
// rest position by shakeAmount; both wear off with decreaseFactor per second and then rest at 0.
class CameraShake : public engine::Component {
 public:
  // Seconds of shaking left and its strength, shared by every CameraShake (set by CameraShakeCaller).
  static inline engine::PerWorld<float> shakeDuration{0};
  static inline engine::PerWorld<float> shakeAmount{0.7f};

  engine::Handle<engine::GameObject> camTransform;  // the shaken object; this one when unset
  float decreaseFactor = 1;
  engine::Vector3 originalPos;  // the shaken object's local rest position, taken when enabled

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
