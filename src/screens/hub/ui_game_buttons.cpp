/*
 * Handles the HUD's pause and skip buttons and the yes and no answers of the skip screen. Pausing
 * and skipping share one pattern: stop the resume countdown, hide the HUD, start the screen's
 * enter animation and set the time scale to 0. "No" undoes that, while "yes" saves the tutorial as
 * finished and leaves for the garage. UIManager::Pause calls these same handlers for the keyboard,
 * the controller and lost focus.
 */
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/online/events_helper.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "screens/effects/ui_pops.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/pause/level_exit.h"
#include "screens/pause/ui_pause.h"
#include "screens/pause/ui_skip.h"
#include "screens/power_up/initial_power_up.h"

namespace {
void PauseAudio(bool pause) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PauseMusicSfx(pause);
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void UIGame::OnClickPauseButton() {
  UIManager* hub = uimanager.Get();
  if (!hub) return;
  if (hub->powerUpUI && hub->powerUpUI->gameObject().activeInHierarchy()) return;
  // A resume countdown under way stops here: its end would close this pause again.
  hub->ShowCountdown(false);
  ToggleGameObject(false);
  if (pauseButton) UiPops::Press(*pauseButton);
  if (UIPause* pause = hub->PauseUI()) pause->OnEnterAnimation();
  engine::Time::SetTimeScale(0);
  hub->HideAllNotifications();
  engine::Log::Info("hiding all notificaton2");
}

void UIGame::OnClickSkipButton() {
  UIManager* hub = uimanager.Get();
  engine::Time::SetTimeScale(0);
  if (hub) hub->ShowCountdown(false);
  ToggleGameObject(false);
  SetActive(skipGameObject, true);
  // Must come after ToggleGameObject(false), which remembers whether this canvas was visible; the
  // other way round it would remember it as hidden.
  SetActive(tutorialCanvas, false);
  if (UISkip* skip = hub ? hub->SkipUI() : nullptr) skip->OnEnterAnimation();
  if (engine::GameObject* button = skipButton.Get()) {
    UiPops::Press(*button);
    engine::Handle<engine::GameObject> pressed = button;
    // The tween moves nothing; it is a 0.3 s delay that lets the press animation show before the
    // button goes. The handle is tested because the button may be gone by then.
    engine::Tweens::Current().Value(button, 0, 1, 0.3f, [](float) {}).OnComplete([pressed] {
      if (pressed) pressed->SetActive(false);
    });
  }
  PauseAudio(true);
}

void UIGame::OnClickSkipYesButton() {
  EventsHelper::LogEventOnce("skip_tutorial_yes");
  LevelExit::ResumeAudio();
  // Marks 4 x 3 = 12 tutorial levels complete and unlocked, then opens chapter 1 once per
  // difficulty.
  for (ELevelType difficulty : {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD, ELevelType::INSANE}) {
    for (int level = 1; level <= 3; ++level) {
      GameConstants::SetLevelComplete(0, level, difficulty);
      GameConstants::SetLevelUnlocked(0, level, difficulty);
    }
    GameConstants::SetChapterUnlocked(1, difficulty);
  }
  GameConstants::LastSavedSceneName = "MainMenu";
  GameConstants::tutorialInProgress = false;
  GameConstants::SetChapterUnlocked(1);
  GameConstants::CurrentChapter = 1;
  LevelExit::ToGarage(gameObject());
}

void UIGame::OnClickSkipNoButton() {
  engine::Time::SetTimeScale(1);
  PauseAudio(false);
  ToggleGameObject(true);
  SetActive(skipGameObject, false);
  if (engine::GameObject* button = skipButton.Get()) {
    button->SetActive(true);
    // Drops the delayed hide from OnClickSkipButton, which would switch the button off again after
    // a quick "no". It has to run before the new Scale tween starts on the same object.
    engine::Tweens::Current().Kill(button);
    button->transform().SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Current().Scale(button, 1, 0.3f).SetEase(engine::Ease::OutBack);
  }
  SetActive(tutorialCanvas, true);
  if (UIManager* hub = uimanager.Get()) hub->HideAllNotifications();
}
