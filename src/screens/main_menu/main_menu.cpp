/*
 * Start picks one of two faces for the scene: the hero pick with the language screen over it when
 * no hero is saved, otherwise the menu itself. The buttons that lead to another screen go through
 * Replace, which gives the scene loader this menu's object along with the scene to load. Settings
 * is added on top instead, so it bypasses Replace.
 */
#include "screens/main_menu/main_menu.h"

#include "core/audio/audio_manager.h"
#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/scene/scene_manager.h"
#include "screens/effects/ui_pops.h"
#include "screens/main_menu/ui_game_character_selection.h"

void MainMenu::RegisterMethods(engine::MethodTable& m) {
  m.Add("ShowTitle", &MainMenu::ShowTitle);
  m.Add("OnClickContinueButton", &MainMenu::OnClickContinueButton);
  m.Add("OnClickChapterSelectButton", &MainMenu::OnClickChapterSelectButton);
  m.Add("OnClickCharactersButton", &MainMenu::OnClickCharactersButton);
  m.Add("OnClickAccessoriesButton", &MainMenu::OnClickAccessoriesButton);
  m.Add("OnClickSettingsButton", &MainMenu::OnClickSettingsButton);
  m.Add("OnClickShareButton", &MainMenu::OnClickShareButton);
}

void MainMenu::Start() {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayMusic(AudioManager::AllMusics::MAINMENU);
  // Off until the check below has decided, so the menu is not left showing behind the hero pick.
  if (engine::GameObject* menu = menuGroup.Get()) menu->SetActive(false);
  // A new player is one who has not picked a hero, whatever the difficulty last viewed.
  if (GameConstants::selectedHero.Get().empty()) {
    if (engine::GameObject* pick = heroPickGroup.Get()) {
      pick->SetActive(true);
      if (auto* selection = pick->GetComponent<UIGameCharacterSelection>()) selection->OnEnterAnimation();
    }
    // Additive, so the hero pick stays loaded underneath and is there again once the language
    // screen unloads itself.
    engine::SceneManager::LoadScene("Language", engine::LoadSceneMode::Additive);
  } else if (engine::GameObject* menu = menuGroup.Get()) {
    menu->SetActive(true);
  }
  // The buttons arrive in three waves, at 0, 3 and 6 times delayValue; a delayValue of 0.1 would
  // give 0, 0.3 and 0.6. This runs after the menu group has been switched on or left off.
  UiPops::PopIn(continueButton, 0);
  for (auto* button : {&charactersButton, &accessoriesButton, &chapterSelectButton})
    UiPops::PopIn(*button, 3 * delayValue);
  for (auto* button : {&settingsButton, &shareButton}) UiPops::PopIn(*button, 6 * delayValue);
}

void MainMenu::ShowTitle() {
  if (engine::GameObject* title = gameTitle.Get()) title->SetActive(true);
}

void MainMenu::OnClickContinueButton() { UiPops::Press(continueButton); }

void MainMenu::Replace(const char* scene, engine::Handle<engine::GameObject>& pressed) {
  PlayButtonClick();
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("", scene, SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, &gameObject());
  UiPops::Press(pressed);
}

void MainMenu::OnClickChapterSelectButton() { Replace("ChapterSelect", chapterSelectButton); }

void MainMenu::OnClickCharactersButton() {
  // Both garage buttons load the same scene and differ only in this value, so it is set before the
  // load is requested.
  GameConstants::selectedScreen = GameConstants::AllScreens::GARAGE_CHARACTER_SELECT;
  Replace("Garage", charactersButton);
}

void MainMenu::OnClickAccessoriesButton() {
  GameConstants::selectedScreen = GameConstants::AllScreens::GARAGE_ACCESSORIES_SELECT;
  Replace("Garage", accessoriesButton);
}

// The sound and press effect come with every press, but a press while the settings scene is
// already there adds no second copy.
void MainMenu::OnClickSettingsButton() {
  PlayButtonClick();
  UiPops::Press(settingsButton);
  // On top: closing settings leaves this menu where it was.
  if (!engine::SceneManager::GetSceneByName("Settings").valid())
    engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
}

void MainMenu::OnClickShareButton() {
  PlayButtonClick();
  UiPops::Press(shareButton);
}

void MainMenu::PlayButtonClick() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}
