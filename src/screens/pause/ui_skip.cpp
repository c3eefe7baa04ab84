/*
 * Pops in the skip dialog and handles its sound and music switches; the yes and no buttons are
 * only animated here. The answers grow in through GrowIn and the switches through UiPops, with
 * overlapping delays. A toggle that takes effect is followed by a refresh of both off marks.
 */
#include "screens/pause/ui_skip.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "screens/effects/ui_pops.h"
#include "screens/pause/sound_switches.h"

namespace {
// The answer buttons grow in more slowly than the other pop-ins.
void GrowIn(const engine::Handle<engine::GameObject>& button, float delay) {
  if (!button) return;
  engine::Tweens& tweens = engine::Tweens::Current();
  // Ends a growth left from an earlier opening, which would otherwise write over the zero scale
  // set next.
  tweens.Kill(button.Get());
  button->transform().SetLocalScale(engine::Vector3::zero());
  tweens.Scale(button.Get(), 1, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutBack);
}
void Press(const engine::Handle<engine::GameObject>& button) {
  if (button) UiPops::Press(*button);
}
}  // namespace

void UISkip::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickSfxButton", &UISkip::OnClickSfxButton);
  m.Add("OnClickMusicButton", &UISkip::OnClickMusicButton);
}

void UISkip::OnEnterAnimation() {
  gameObject().SetActive(true);
  // With a delayValue of 0.05, no starts at 0.05 s and yes at 0.1 s; the sound switch starts at 0
  // s and music at 0.05 s, together with no.
  GrowIn(skipNoButtonGameObject, delayValue);
  GrowIn(skipYesButtonGameObject, 2 * delayValue);
  delay = 0;
  if (sfxButtonGameObject) UiPops::PopIn(*sfxButtonGameObject, delay);
  delay += delayValue;
  if (musicButtonGameObject) UiPops::PopIn(*musicButtonGameObject, delay);
  delay = 0;
  SoundSwitches::RefreshMarks(sfxButtonSlashGameObject, musicButtonSlashGameObject);
}

void UISkip::OnClickSfxButton() {
  Press(sfxButtonGameObject);
  if (SoundSwitches::ToggleEffects())
    SoundSwitches::RefreshMarks(sfxButtonSlashGameObject, musicButtonSlashGameObject);
}

void UISkip::OnClickMusicButton() {
  Press(musicButtonGameObject);
  if (SoundSwitches::ToggleMusic())
    SoundSwitches::RefreshMarks(sfxButtonSlashGameObject, musicButtonSlashGameObject);
}
