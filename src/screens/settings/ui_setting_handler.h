#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

class AudioManager;
class SavedFloat;

// The settings screen of the scene "Settings", opened over the menus: music and sound switches,
// the language screen, rating, feedback, the social page and sharing.
class UISettingHandler : public engine::Component {
 public:
  // Text shared by the share button, followed by the game's short link.
  static constexpr const char* kShareText = "Check out this Brawlmoor game! You'll love it! - ";

  engine::Handle<engine::GameObject> sfxButton;
  engine::Handle<engine::GameObject> musicButton;
  engine::Handle<engine::GameObject> rateButton;
  engine::Handle<engine::GameObject> shareButton;
  engine::Handle<engine::GameObject> feedbackButton;
  engine::Handle<engine::GameObject> likeButton;
  engine::Handle<engine::GameObject> languageButton;
  engine::Handle<engine::GameObject> closeButton;
  engine::Handle<engine::GameObject> sfxSlash;
  engine::Handle<engine::GameObject> musicSlash;
  engine::Handle<engine::GameObject> settingsPanel;
  engine::Handle<engine::GameObject> thanksPopUp;
  engine::Handle<engine::GameObject> rateNote;
  float delayValue = 0.05f;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  // The slash over a switch shows while its volume is 0.05 or less.
  void UpdateSfxAndMusicButtons();
  // Leaves the settings: this screen's scene goes, the menu under it stays.
  void OnClickCloseButton();
  // Toggle the volume between 1 and 0 (anything but exactly 1 becomes 1); only with an audio manager.
  void OnClickSfxButton();
  void OnClickMusicButton();
  // Opens the feedback form; a second later the thanks pop-up.
  void feedback();
  // Opens the game's social page.
  void likeus();
  void ShowThanksPopUpOnFeedback();
  void ShowThanksPopUpOnRate();
  void OkayOnRateNote();
  void OkayOnThanksFeedback();
  // Opens the store page; a second later the rate note.
  void OnClickRateButton();
  // The language screen on top.
  void OnClickLanguagesButton();
  // Hands the share text to the system's share path at the end of the frame.
  void OnClickShareButton();
  void PlayButtonClick();

 private:
  void ToggleVolume(const engine::Handle<engine::GameObject>& button, const SavedFloat& volume,
                    void (AudioManager::*apply)());
  engine::Routine ShareAtEndOfFrame();
};
