/*
 * Shows the pause screen and answers its buttons. OnEnterAnimation pauses music and effects;
 * closing, restarting and leaving for the garage bring them back through LevelExit. The sound
 * switches change the saved volumes through SoundSwitches and then refresh the off marks, and the
 * two confirm popups trade places with the button panel.
 */
#include "screens/pause/ui_pause.h"

#include "combat/hero/player_combat.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "screens/effects/ui_pops.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/pause/level_exit.h"
#include "screens/pause/sound_switches.h"

namespace {
void Press(const engine::Handle<engine::GameObject>& button) {
  if (button) UiPops::Press(*button);
}
}  // namespace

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

void UIPause::OnEnterAnimation() {
  gameObject().SetActive(true);
  delay = 0;
  // List order is the order of appearance: with a delayValue of 0.05, restart starts at 0 s and
  // close, the fifth, at 0.2 s. The delay grows for a missing button too, so the others keep their
  // times.
  for (const auto* button : {&restartButtonGameObject, &mainMenuButtonGameObject, &sfxButtonGameObject,
                             &musicButtonGameObject, &closeButtonGameObject}) {
    if (*button) UiPops::PopIn(**button, delay);
    delay += delayValue;
  }
  delay = 0;
  SoundSwitches::RefreshMarks(sfxButtonSlashGameObject, musicButtonSlashGameObject);
  if (AudioManager* audio = AudioManager::instance.Get()) {
    // Undone by LevelExit::ResumeAudio, so a new way back into the level has to call that as well.
    audio->PauseMusicSfx(true);
    audio->UpdateMusicVolume();
  }
}

void UIPause::OnClickCloseButton() {
  LevelExit::ResumeAudio();
  Press(closeButtonGameObject);
  // The hub, its joystick canvas and the HUD are checked separately, so a level that lacks one of
  // them can still be resumed.
  UIManager* hub = uimanager.Get();
  if (hub && hub->joysticCanvas) hub->joysticCanvas->SetActive(true);
  if (UIGame* game = hub ? hub->GameUI() : nullptr) game->ToggleGameObject(true);
  gameObject().SetActive(false);
  // Comes last, when the HUD is back and this screen is off, because it begins the hero's resume
  // countdown.
  if (auto* hero = engine::World::Current().FindObjectOfType<PlayerCombat>()) hero->Pause(true);
}

void UIPause::OnClickRestartButton() {
  UIGame::PlayButtonEffect();
  Press(restartButtonGameObject);
  const GameManager* level = GameManager::instance.Get();
  // The chapter and level to reload come from the game manager; without one the button only
  // clicks, and the screen stays open.
  if (level) LevelExit::Reload(*this, level->thisChapterNumber, level->thisLevelNumber);
}

void UIPause::OnClickMainMenuButton() {
  UIGame::PlayButtonEffect();
  Press(mainMenuButtonGameObject);
  // This screen's own object stands for the level: it is unloaded with it, and its disappearance
  // ends the freeze.
  LevelExit::ToGarage(gameObject());
}

void UIPause::OnClickSfxButton() {
  UIGame::PlayButtonEffect();
  Press(sfxButtonGameObject);
  // False means that no volume changed, so the marks are still right.
  if (SoundSwitches::ToggleEffects())
    SoundSwitches::RefreshMarks(sfxButtonSlashGameObject, musicButtonSlashGameObject);
}

void UIPause::OnClickMusicButton() {
  UIGame::PlayButtonEffect();
  Press(musicButtonGameObject);
  if (SoundSwitches::ToggleMusic())
    SoundSwitches::RefreshMarks(sfxButtonSlashGameObject, musicButtonSlashGameObject);
}

void UIPause::OnClickQuestionMarkButton() {
  UIGame::PlayButtonEffect();
  Press(questionButtonGameObject);
  // The panel's own active flag is the state, so each press reverses whatever is showing.
  if (helpPanel) helpPanel->SetActive(!helpPanel->activeSelf());
}

// Changes only what is visible: true swaps the button panel for the question, false swaps it back.
// The exit itself is OnClickMainMenuButton.
void UIPause::ShowAreYouSureQuit(bool show) {
  UIGame::PlayButtonEffect();
  if (pauseScreen) pauseScreen->SetActive(!show);
  if (areYouSureQuitPopup) areYouSureQuitPopup->SetActive(show);
}

// The same swap for the restart question; the reload itself is OnClickRestartButton.
void UIPause::ShowAreYouSureRestart(bool show) {
  UIGame::PlayButtonEffect();
  if (pauseScreen) pauseScreen->SetActive(!show);
  if (areYouSureRestartPopup) areYouSureRestartPopup->SetActive(show);
}

void UIPause::ToggleObject(bool show) { gameObject().SetActive(show); }
