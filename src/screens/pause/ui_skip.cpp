#include "screens/pause/ui_skip.h"

#include "engine/core/game_object.h"

void UISkip::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickSfxButton", &UISkip::OnClickSfxButton);
  m.Add("OnClickMusicButton", &UISkip::OnClickMusicButton);
}

void UISkip::OnEnterAnimation() { gameObject().SetActive(true); }
void UISkip::OnClickSfxButton() {}
void UISkip::OnClickMusicButton() {}
