/*
 * Runs two scale tweens in a row, the second started by the first one's completion.
 */
#include "screens/level_end/button_pulse.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

void ButtonPulse::RegisterMethods(engine::MethodTable& m) { m.Add("Pulse", &ButtonPulse::Pulse); }

void ButtonPulse::Pulse() {
  engine::Tweens& tweens = engine::Tweens::Current();
  engine::GameObject* object = &gameObject();
  // Stops a bounce still running, so two tweens never drive the scale together.
  tweens.Kill(object);
  tweens.Scale(object, 1.12f, 0.25f)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self = engine::Handle<ButtonPulse>(this)] {
        // The component may be gone when the first half ends.
        if (ButtonPulse* pulse = self.Get())
          engine::Tweens::Current().Scale(&pulse->gameObject(), 1, 0.25f).SetEase(engine::Ease::InOutQuad);
      });
}
