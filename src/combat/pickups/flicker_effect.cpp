/*
 * Shows and hides the GFX objects by the sign of a sine wave, then leaves them hidden. Flicker
 * moves t from 0 to 1 and asks Shown each frame.
 */
#include "combat/pickups/flicker_effect.h"

#include <algorithm>
#include <cmath>

#include "combat/units/math_utilities.h"
#include "engine/core/clock.h"

void FlickerEffect::OnEnable() { StartCoroutine(Flicker(), "Flicker"); }

bool FlickerEffect::Shown(float t, double gameTime) const {
  const float speed = MathUtilities::Coserp(flickerSpeedStart, flickerSpeedEnd, t);
  return std::sin(speed * gameTime) > 0;
}

engine::Routine FlickerEffect::Flicker() {
  co_await engine::WaitForSeconds{pauzeBeforeStart};
  for (float t = 0; t < 1;) {
    ShowAll(Shown(t, engine::Time::GameTime()));
    co_await engine::NextFrame{};
    // With Duration 2, a 0.02 s frame adds 0.01. The minimum keeps a zero Duration from dividing
    // by zero.
    t += engine::Time::DeltaTime() / std::max(Duration, 0.001f);
  }
  ShowAll(false);
  // DestroyOnFinish wins when both flags are set.
  if (DestroyOnFinish)
    engine::Destroy(&gameObject());
  else if (disableOnFinish)
    gameObject().SetActive(false);
}

void FlickerEffect::ShowAll(bool shown) {
  for (const auto& handle : GFX)
    if (engine::GameObject* gfx = handle.Get()) gfx->SetActive(shown);
}
