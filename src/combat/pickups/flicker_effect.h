#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// Blinks a set of objects faster and faster, then hides them: each time it is enabled it waits
// pauzeBeforeStart seconds, then for Duration seconds shows the GFX objects exactly while
// sin(speed x game time) > 0, the speed easing from flickerSpeedStart to flickerSpeedEnd.
class FlickerEffect : public engine::Component {
 public:
  float pauzeBeforeStart = 1.3f;
  float flickerSpeedStart = 15;
  float flickerSpeedEnd = 35;
  float Duration = 2;
  bool DestroyOnFinish = false;
  bool disableOnFinish = false;
  std::vector<engine::Handle<engine::GameObject>> GFX;

  void OnEnable() override;

  // Whether the GFX show at a point t (0..1) of the run, at a game time.
  bool Shown(float t, double gameTime) const;

 private:
  engine::Routine Flicker();
  void ShowAll(bool shown);
};
