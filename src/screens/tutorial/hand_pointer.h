#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Graphic;
}

// A pulsing pointer: once activated, and after delayBeforeStart game seconds, the hand and the
// picture under it fade along alphaCurve once per pulse (1 / speed game seconds), pulse after pulse,
// each pulse playing sfx when it is set. Deactivated, it finishes the pulse under way and stays hidden.
// It runs on game time, so it stands still while the game is frozen.
class HandPointer : public engine::Component {
 public:
  engine::Handle<engine::Graphic> sprite;       // the hand
  engine::Handle<engine::Graphic> childSprite;  // what it shows under the hand
  float speed = 0.8f;
  float delayBeforeStart = 1;
  std::string sfx;                    // effect played at each pulse's start; empty for none
  engine::AnimationCurve alphaCurve;  // alpha over a pulse, from its start (0) to its end (1)
  bool HandActive = false;
  float t = 0;  // what is left of the current pulse, 1 to 0
  float startTime = 0;

  void Start() override;
  void Update() override;
  // Starts pulsing delayBeforeStart game seconds from now.
  void ActivateHandPointer();
  // No new pulse starts; the one under way fades out.
  void DeActivateHandPointer();

 private:
  void Show(bool on, float alpha);
};
