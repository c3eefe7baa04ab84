#pragma once

#include "engine/core/component.h"

// Spins its object about the screen axis while it is enabled, on real time so it also turns while
// the game is paused.
class UITweenAlwaysRotate : public engine::Component {
 public:
  float speed = -450;  // degrees per second
  bool objectActive = false;

  static void RegisterMethods(engine::MethodTable& m);
  void OnEnable() override { objectActive = true; }
  void OnDisable() override { objectActive = false; }
  void Update() override;
  // The spinner's object on or off.
  void ToggleSpinner(bool em);
};
