#pragma once

#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// The screens' shared button effects, on real time so they play while the game is paused.
struct UiPops {
  // Stops the object's tweens and pops it from scale `from` to 1 in 0.2 s (out-back) after delay.
  static void PopIn(engine::GameObject& object, float delay, float from = 0);
  // The press bounce: tweens stopped, scale 0.8, back to 1 in 0.3 s (out-back).
  static void Press(engine::GameObject& object);
  // The same on a screen part held by handle; nothing once it is gone.
  static void PopIn(const engine::Handle<engine::GameObject>& part, float delay, float from = 0);
  static void Press(const engine::Handle<engine::GameObject>& part);
  // Shows or hides a screen part held by handle; nothing once it is gone.
  static void Show(const engine::Handle<engine::GameObject>& part, bool show);
};
