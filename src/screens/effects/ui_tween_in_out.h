#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

// Pulses its object's scale up and down while it is enabled; disabling leaves it at scale 1.
class UITweenInOut : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> myRectTransform;
  float tweenTimeDown = 0.3f;
  float tweenTimeUp = 0.2f;
  float tweenScaleDown = 1;
  float tweenScaleUp = 1.5f;

  // Takes its own rectangle.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // One half of the pulse; each hands over to the other when it ends.
  void TweenUp();
  void TweenDown();
};
