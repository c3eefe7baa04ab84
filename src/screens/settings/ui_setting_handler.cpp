/*
 * Handles the buttons of the settings screen, which reach it through the names in RegisterMethods.
 * The volume switches write the saved value, have the audio manager apply it and redraw the
 * slashes from what was saved. Links and sharing go to the operating system, while feedback and
 * rating also schedule a pop-up that takes the place of the settings panel until its okay button
 * swaps them back.
 */
#include "screens/settings/ui_setting_handler.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/flow/game_settings.h"
#include "core/saves/game_constants.h"
#include "engine/os/os.h"
#include "engine/scene/scene_manager.h"
#include "garage/garage.h"
#include "screens/effects/ui_pops.h"

namespace {

// Inclusive: a volume of exactly 0.05 already shows the slash.
constexpr float kMutedAtOrBelow = 0.05f;

// Opens nothing when there is no current Os.
void Open(const std::string& address) {
  if (engine::Os* os = engine::Os::Current()) os->OpenUrl(address);
}

}  // namespace

void UISettingHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickCloseButton", &UISettingHandler::OnClickCloseButton);
  m.Add("OnClickSfxButton", &UISettingHandler::OnClickSfxButton);
  m.Add("OnClickMusicButton", &UISettingHandler::OnClickMusicButton);
  m.Add("feedback", &UISettingHandler::feedback);
  m.Add("likeus", &UISettingHandler::likeus);
  // feedback and OnClickRateButton pass this name and the next to Invoke as plain text, so the
  // spellings must stay the same.
  m.Add("ShowThanksPopUpOnFeedback", &UISettingHandler::ShowThanksPopUpOnFeedback);
  m.Add("ShowThanksPopUpOnRate", &UISettingHandler::ShowThanksPopUpOnRate);
  m.Add("OkayOnRateNote", &UISettingHandler::OkayOnRateNote);
  m.Add("OkayOnThanksFeedback", &UISettingHandler::OkayOnThanksFeedback);
  m.Add("OnClickRateButton", &UISettingHandler::OnClickRateButton);
  m.Add("OnClickLanguagesButton", &UISettingHandler::OnClickLanguagesButton);
  m.Add("OnClickShareButton", &UISettingHandler::OnClickShareButton);
}

void UISettingHandler::Start() {
  float delay = 0;
  // The order here is the order of appearance. With a step of 0.05 the sound button starts at 0 s
  // and the close button, eighth in the list, at 0.35 s.
  for (auto* button : {&sfxButton, &musicButton, &rateButton, &shareButton, &feedbackButton, &languageButton,
                       &likeButton, &closeButton}) {
    if (engine::GameObject* o = button->Get()) UiPops::PopIn(*o, delay);
    // Advances for a missing button too, so the others keep their times.
    delay += delayValue;
  }
  UpdateSfxAndMusicButtons();
}

void UISettingHandler::UpdateSfxAndMusicButtons() {
  UiPops::Show(musicSlash, GameConstants::MusicVolume.Get() <= kMutedAtOrBelow);
  UiPops::Show(sfxSlash, GameConstants::SFXVolume.Get() <= kMutedAtOrBelow);
}

void UISettingHandler::OnClickCloseButton() {
  PlayButtonClick();
  UiPops::Press(closeButton);
  engine::SceneManager::UnloadScene(gameObject());
  // Opened over the garage, settings hand it back its interface.
  if (Garage* garage = Garage::instance.Get()) garage->ToggleGarageCanvas(true);
}

// Shared by both switches; apply is the audio manager's method for the volume in question.
void UISettingHandler::ToggleVolume(const engine::Handle<engine::GameObject>& button,
                                    const SavedFloat& volume, void (AudioManager::*apply)()) {
  // The button reacts to the press even when the missing audio manager stops the toggle below.
  UiPops::Press(button);
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  PlayButtonClick();
  // A volume of 0.5 goes to 1 first and to 0 only on the next press. It is saved before apply
  // runs, since apply receives no value.
  volume = volume.Get() != 1.0f ? 1.0f : 0.0f;
  (audio->*apply)();
  UpdateSfxAndMusicButtons();
}

void UISettingHandler::OnClickSfxButton() {
  ToggleVolume(sfxButton, GameConstants::SFXVolume, &AudioManager::UpdateSFXVolume);
}

void UISettingHandler::OnClickMusicButton() {
  ToggleVolume(musicButton, GameConstants::MusicVolume, &AudioManager::UpdateMusicVolume);
}

void UISettingHandler::feedback() {
  // Scheduled before the form opens; the pop-up follows the timer and does not depend on whether
  // anything was sent.
  Invoke("ShowThanksPopUpOnFeedback", 1.0f);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(AudioManager::AllSounds::BUTTON);
  Open(CurrentGameSettings().feedbackUrl);
}

void UISettingHandler::likeus() { Open(CurrentGameSettings().socialUrl); }

void UISettingHandler::ShowThanksPopUpOnFeedback() {
  // Panel and pop-up trade places, and OkayOnThanksFeedback reverses exactly this pair.
  UiPops::Show(settingsPanel, false);
  UiPops::Show(thanksPopUp, true);
}

void UISettingHandler::ShowThanksPopUpOnRate() {
  UiPops::Show(settingsPanel, false);
  UiPops::Show(rateNote, true);
}

void UISettingHandler::OkayOnRateNote() {
  UiPops::Show(settingsPanel, true);
  UiPops::Show(rateNote, false);
}

void UISettingHandler::OkayOnThanksFeedback() {
  PlayButtonClick();
  UiPops::Show(settingsPanel, true);
  UiPops::Show(thanksPopUp, false);
}

void UISettingHandler::OnClickRateButton() {
  // The market scheme leads to the store app on Android, with the package id selecting the page.
  Open("market://details?id=" + CurrentGameSettings().storePackageId);
  Invoke("ShowThanksPopUpOnRate", 1.0f);
}

void UISettingHandler::OnClickLanguagesButton() {
  PlayButtonClick();
  // Additive loading keeps the settings scene loaded underneath.
  engine::SceneManager::LoadScene("Language", engine::LoadSceneMode::Additive);
}

void UISettingHandler::OnClickShareButton() { StartCoroutine(ShareAtEndOfFrame()); }

engine::Routine UISettingHandler::ShareAtEndOfFrame() {
  // Needs a coroutine because the handler itself cannot wait; the Os is looked up only after the
  // wait.
  co_await engine::WaitForEndOfFrame{};
  if (engine::Os* os = engine::Os::Current()) os->ShareText(kShareText + CurrentGameSettings().shareUrl);
}

void UISettingHandler::PlayButtonClick() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}
