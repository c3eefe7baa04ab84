#include "screens/hub/ui_manager.h"

#include <algorithm>

#include "combat/hero/player_combat.h"
#include "core/audio/audio_manager.h"
#include "core/developer/developer_mode.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/language/localization_dont_destroy.h"
#include "screens/level_end/ui_lose.h"
#include "screens/level_end/ui_win.h"
#include "screens/pause/ui_pause.h"
#include "screens/pause/ui_skip.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/revive/ui_revive.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
PlayerCombat* Hero() { return engine::World::Current().FindObjectOfType<PlayerCombat>(); }
}  // namespace

UIPause* UIManager::PauseUI() const { return pauseUI.Get(); }
UIRevive* UIManager::ReviveUI() const { return reviveUI.Get(); }
UILose* UIManager::LoseUI() const { return loseUI.Get(); }
UIWin* UIManager::WinUI() const { return winUI.Get(); }
UIGame* UIManager::GameUI() const { return gameUI.Get(); }
UISkip* UIManager::SkipUI() const { return skipUI.Get(); }
InitialPowerUp* UIManager::PowerUpUI() const { return powerUpUI.Get(); }

void UIManager::RegisterMethods(engine::MethodTable& m) {
  m.Add("Pause", &UIManager::Pause);
  m.Add("ToggleSFX", &UIManager::ToggleSFX);
  m.Add("ToggleMusic", &UIManager::ToggleMusic);
  m.Add("UseCombo", &UIManager::UseCombo);
  m.Add("UseAllCombo", &UIManager::UseAllCombo);
}

void UIManager::Awake() {
  instance = this;
  if (UIGame* game = gameUI.Get()) game->OnInit(this);
  if (reviveUI) reviveUI->uimanager = this;
  if (pauseUI) pauseUI->uimanager = this;
  if (skipUI) skipUI->uimanager = this;
  DisableAllScreens();
  AdjustDynamicJoystick();
  if (powerUpUI) powerUpUI->gameObject().SetActive(true);
  UpdateCoins();
  UpdateGems();
}

void UIManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && engine::Time::TimeScale() != 0 && !DeveloperMode::enabled()) Pause(true);
}

void UIManager::DisableAllScreens() {
  if (gameUI) gameUI->ToggleGameObject(false);
  if (pauseUI) pauseUI->ToggleObject(false);
  if (reviveUI) reviveUI->ToggleObject(false);
  if (loseUI) loseUI->ToggleObject(false);
  if (winUI) winUI->ToggleObject(false);
}

void UIManager::UpdateCoins() {
  if (GameManager* level = GameManager::instance.Get(); level && coinsText)
    coinsText->SetText(std::to_string(level->coinsCollected));
}

void UIManager::UpdateGems() {
  if (GameManager* level = GameManager::instance.Get(); level && gemsText)
    gemsText->SetText(std::to_string(level->gemsCollected));
}

void UIManager::ShowInGameControls(bool show) {
  SetActive(touchScreenControls, show);
  SetActive(joysticCanvas, show);
}

void UIManager::ToggleGameObect(bool em) {
  if (powerUpUI) powerUpUI->UpdateCoinGem();
  gameObject().SetActive(em);
}

void UIManager::ShowCountdown(bool show) {
  engine::GameObject* countdown = countdownGO.Get();
  if (!countdown) return;
  if (show) {
    countdown->SetActive(true);
    return;
  }
  if (auto* animator = countdown->GetComponent<engine::Animator>();
      animator && countdown->activeInHierarchy())
    animator->Play("Countdown", 0);
  countdown->SetActive(false);
}

void UIManager::DepleteRage() {}

void UIManager::Toggle2x(bool show) {
  SetActive(x2RewardText, show);
  SetActive(boostEffect, show);
}

void UIManager::UpdateHitNotifications(int, bool, const std::string&) {}

void UIManager::UpdateHitNotificationsEnemy(bool, const std::string&) {}

void UIManager::HideAllNotifications() {
  for (const auto& popup : allHitNotifications) SetActive(popup, false);
}

void UIManager::Pause(bool) {}

void UIManager::UpdateWinScreen() {
  SetActive(joysticCanvas, false);
  if (gameUI) gameUI->gameObject().SetActive(false);
}

void UIManager::UpdateLoseScreen() {}

void UIManager::DisableDoubleAdsButton() {
  if (!doubleAdsButton) return;
  if (auto* button = doubleAdsButton->GetComponent<engine::Button>()) button->SetInteractable(false);
}

void UIManager::ToggleDialogueBlackPanel(bool em) {
  SetActive(dialogueBlackPanel, em);
  SetActive(dialogueBlackPanelCamera, em);
}

void UIManager::AdjustDynamicJoystick() {
  if (dynamicRegion)
    dynamicRegion->SetSize(dynamicJoystick ? engine::Vector2{1000, 1000} : engine::Vector2{100, 100});
}

void UIManager::ToggleSFX() {}

void UIManager::ToggleMusic() {}

void UIManager::UseCombo(int index) {
  if (PlayerCombat* hero = Hero()) {
    hero->useAll = false;
    hero->punchHitIndex = index;
  }
}

void UIManager::UseAllCombo() {
  if (PlayerCombat* hero = Hero()) hero->useAll = true;
}
