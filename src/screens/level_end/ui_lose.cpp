/*
 * A final death arrives through the subscription made in ListenForDeath, which clears the other
 * screens and calls OnEnterAnimation to show the object, bring in the buttons and settle the
 * level. The button handlers then meet in Leave, where leaving_ lets one of them start a scene
 * change until the next opening resets it.
 */
#include "screens/level_end/ui_lose.h"

#include "combat/hero/player_combat.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "screens/effects/ui_pops.h"
#include "screens/hub/ui_manager.h"

namespace {
// Without a GameManager this gives 0, the tutorial's number, so the screen then opens with retry
// alone.
int Chapter() { return GameManager::instance ? GameManager::instance->thisChapterNumber : 0; }

void LoadFromBackdrop(const char* screen) {
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("BG", screen, SceneLoader::ALLLoadSceneMode::ADDITIVE, nullptr, 0);
}
}  // namespace

void UILose::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickRetryButton", &UILose::OnClickRetryButton);
  m.Add("OnClickMainMenuButton", &UILose::OnClickMainMenuButton);
  m.Add("OnClickUpgradeButton", &UILose::OnClickUpgradeButton);
}

void UILose::ListenForDeath() {
  PlayerCombat::onDeathScreen.Subscribe(this, [this](bool revive) {
    if (revive) return;
    UIManager* hub = UIManager::instance.Get();
    if (!hub) return;
    hub->DisableAllScreens();
    OnEnterAnimation();
  });
}

void UILose::OnEnterAnimation() {
  ToggleObject(true);
  leaving_ = false;
  delay = 0;
  const bool tutorial = Chapter() == 0;
  for (const auto* button : {&mainMenuButtonGameObject, &upgradeButtonGameObject}) {
    engine::GameObject* object = button->Get();
    if (!object) continue;
    // Both buttons are reset first, so in the tutorial they stay off even if an earlier opening
    // had shown them.
    object->SetActive(false);
    object->transform().SetLocalScale(engine::Vector3::zero());
    if (tutorial) continue;
    object->SetActive(true);
    UiPops::PopIn(*object, delay);
    // Only a button that is shown takes a slot. With delayValue 0.05 the main menu button starts
    // at 0, upgrade at 0.05 and retry at 0.1; in the tutorial retry starts at 0.
    delay += delayValue;
  }
  if (engine::GameObject* retry = retryButtonGameObject.Get()) UiPops::PopIn(*retry, delay, 0.4f);
  delay = 0;
  // Settled once: a level already won or lost ignores it.
  if (GameManager* level = GameManager::instance.Get()) level->LoseLevel();
}

void UILose::OnClickRetryButton() {
  if (engine::GameObject* retry = retryButtonGameObject.Get()) UiPops::Press(*retry);
  const GameManager* level = GameManager::instance.Get();
  // The level is tested before Leave, so a press without a level does not use up the one permitted
  // exit.
  if (!level || !Leave()) return;
  StartCoroutine(LevelLoad::Run(level->thisChapterNumber, level->thisLevelNumber), "Retry");
}

void UILose::OnClickMainMenuButton() {
  PlayButtonEffect();
  if (engine::GameObject* button = mainMenuButtonGameObject.Get()) UiPops::Press(*button);
  if (Leave()) LoadFromBackdrop("ChapterSelect");
}

void UILose::OnClickUpgradeButton() {
  PlayButtonEffect();
  if (engine::GameObject* button = upgradeButtonGameObject.Get()) UiPops::Press(*button);
  if (!Leave()) return;
  GameConstants::selectedScreen = GameConstants::AllScreens::GARAGE_CHARACTER_SELECT;
  LoadFromBackdrop("Garage");
}

bool UILose::Leave() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void UILose::PlayButtonEffect() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

void UILose::ToggleObject(bool show) { gameObject().SetActive(show); }
