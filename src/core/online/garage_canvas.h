#pragma once

#include "engine/core/event.h"

// The garage's interface and hero, hidden while a screen lies over the garage. The garage subscribes
// (with itself as owner); the screens over it raise these when they open and close.
struct GarageCanvas {
  // Shows (true) or hides (false) the garage's interface and hero.
  static inline engine::Event<bool> Toggle;
  // The same for the daily login, which the garage opens over itself at start.
  static inline engine::Event<bool> ToggleForDailyLogin;
};
