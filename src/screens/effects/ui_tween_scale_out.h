#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/action_list.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

// Pops its object in when it is enabled and out when it is disabled, and tells enableEvent when a
// pop-in has ended. With debug set it ignores those and pops in only on OnEnterAnimation.
class UITweenScaleOut : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::UiImage> myImage;
  float tweenInteractionTime = 0.3f;
  float delayTime = 0.015f;
  float tweenTime = 0.3f;
  float tweenScale = 1;
  bool debug = false;
  engine::ActionList enableEvent, disableEvent;

  static void RegisterMethods(engine::MethodTable& m);
  // Takes its own rectangle and image.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The press bounce from 0.8.
  void OnInteraction();
  // Slow pop-in with a fade, for debug objects only.
  void OnEnterAnimation();

 private:
  bool Acts() const { return !debug && rectTransform; }
};
