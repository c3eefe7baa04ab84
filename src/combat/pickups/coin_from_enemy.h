#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class UiText;
}

// The coin bundle a killed enemy leaves: a small stack of coins with the label "x " + count over it,
// which pops up for a second and then goes back to the level's pool.
class CoinFromEnemy : public engine::Component {
 public:
  static constexpr float kShowTime = 1;
  static constexpr float kLabelLift = 0.45f;  // world units from the coins up to the label
  static constexpr float kLabelRise = 0.6f;   // and how far it climbs while shown

  engine::Handle<engine::UiText> textMesh;  // on its own canvas under the bundle
  engine::RoutineHandle coroutine;          // the running hide routine
  int count = 0;

  // Shows the bundle with its count (the text hidden for 0 or less) and hides it 1 s later; a new
  // call restarts the second.
  void UpdateTextData(int coinCount);
  // Keeps the label over the bundle on screen, rising.
  void LateUpdate() override;

 private:
  engine::Routine HideAfterShowing();
  double shownAt_ = 0;
};
