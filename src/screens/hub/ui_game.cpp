#include "screens/hub/ui_game.h"

#include "core/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "screens/hub/ui_manager.h"

void UIGame::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickPauseButton", &UIGame::OnClickPauseButton);
  m.Add("OnClickSkipButton", &UIGame::OnClickSkipButton);
  m.Add("OnClickSkipYesButton", &UIGame::OnClickSkipYesButton);
  m.Add("OnClickSkipNoButton", &UIGame::OnClickSkipNoButton);
}

void UIGame::OnInit(UIManager* hub) { uimanager = hub; }
void UIGame::ToggleGameObject(bool em) { gameObject().SetActive(em); }
void UIGame::UpdateRage(float) {}
void UIGame::UpdateStarsOverlay(float) {}
void UIGame::UpdateDirectStars(int, int) {}
void UIGame::StarsAnimation(int, bool) {}
void UIGame::Refresh() {}
void UIGame::TriggerCoinEffect(engine::Vector3) {}
void UIGame::TriggerGemEffect(engine::Vector3) {}
engine::Vector2 UIGame::GetScreenPosition(engine::Vector3, const engine::Canvas&, const engine::Camera*) {
  return {};
}
void UIGame::PlayButtonEffect() {
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}
void UIGame::SetTutorialCompleteData() {}
void UIGame::OnClickPauseButton() {}
void UIGame::OnClickSkipButton() {}
void UIGame::OnClickSkipYesButton() {}
void UIGame::OnClickSkipNoButton() {}
