#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

namespace engine {
class UiImage;
}

// The radial attack timer over a boss: fills from empty to full over a duration, then hides. It
// keeps a fixed world rotation so it does not turn with the boss.
class UITimer : public engine::Component {
 public:
  engine::Handle<engine::UiImage> timer;  // radial fill
  engine::Vector3 fixedAngle;
  bool overrideFixedAngle = false;
  engine::Vector3 overrrideAngle;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  void Update() override;
  // Shows the timer filling over duration seconds of game time; at 0 or less it hides at once.
  void StartTimer(float duration);

 private:
  engine::Routine Fill(float duration);
};
