#include "screens/pause/ui_pause.h"

#include "engine/core/game_object.h"
#include "screens/hub/ui_manager.h"

void UIPause::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickCloseButton", &UIPause::OnClickCloseButton);
  m.Add("OnClickRestartButton", &UIPause::OnClickRestartButton);
  m.Add("OnClickMainMenuButton", &UIPause::OnClickMainMenuButton);
  m.Add("OnClickSfxButton", &UIPause::OnClickSfxButton);
  m.Add("OnClickMusicButton", &UIPause::OnClickMusicButton);
  m.Add("OnClickQuestionMarkButton", &UIPause::OnClickQuestionMarkButton);
  m.Add("ShowAreYouSureQuit", &UIPause::ShowAreYouSureQuit);
  m.Add("ShowAreYouSureRestart", &UIPause::ShowAreYouSureRestart);
}

void UIPause::OnEnterAnimation() { gameObject().SetActive(true); }
void UIPause::OnClickCloseButton() {}
void UIPause::OnClickRestartButton() {}
void UIPause::OnClickMainMenuButton() {}
void UIPause::OnClickSfxButton() {}
void UIPause::OnClickMusicButton() {}
void UIPause::OnClickQuestionMarkButton() {}
void UIPause::ShowAreYouSureQuit(bool) {}
void UIPause::ShowAreYouSureRestart(bool) {}
void UIPause::ToggleObject(bool show) { gameObject().SetActive(show); }
