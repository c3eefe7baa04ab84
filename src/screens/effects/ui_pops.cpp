/*
 * Plays the shared scale effects and switches parts on and off. Each effect stops the object's
 * tweens before setting its start scale, so quick repeats do not pull against each other.
 */
#include "screens/effects/ui_pops.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

void UiPops::PopIn(engine::GameObject& object, float delay, float from) {
  engine::Tweens& tweens = engine::Tweens::Current();
  tweens.Kill(&object);
  // Set at once, so the object waits out the delay at this scale, unseen when it is 0.
  object.transform().SetLocalScale(engine::Vector3::one() * from);
  tweens.Scale(&object, 1, 0.2f).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

void UiPops::Press(engine::GameObject& object) {
  engine::Tweens& tweens = engine::Tweens::Current();
  tweens.Kill(&object);
  object.transform().SetLocalScale(engine::Vector3::one() * 0.8f);
  tweens.Scale(&object, 1, 0.3f).SetEase(engine::Ease::OutBack);
}

void UiPops::PopIn(const engine::Handle<engine::GameObject>& part, float delay, float from) {
  if (engine::GameObject* o = part.Get()) PopIn(*o, delay, from);
}

void UiPops::Press(const engine::Handle<engine::GameObject>& part) {
  if (engine::GameObject* o = part.Get()) Press(*o);
}

// Changes only the active state; scale and tweens are not reset.
void UiPops::Show(const engine::Handle<engine::GameObject>& part, bool show) {
  if (engine::GameObject* o = part.Get()) o->SetActive(show);
}
