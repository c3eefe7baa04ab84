#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// The main menu of the scene "MainMenu": the first-run hero pick (with the language screen over it)
// while no hero was chosen, the menu buttons after.
class MainMenu : public engine::Component {
 public:
  engine::Handle<engine::GameObject> menuGroup;
  engine::Handle<engine::GameObject> heroPickGroup;
  engine::Handle<engine::GameObject> gameTitle;
  engine::Handle<engine::GameObject> continueButton;
  engine::Handle<engine::GameObject> charactersButton;
  engine::Handle<engine::GameObject> accessoriesButton;
  engine::Handle<engine::GameObject> chapterSelectButton;
  engine::Handle<engine::GameObject> settingsButton;
  engine::Handle<engine::GameObject> shareButton;
  float delay = 0;
  // Stagger of the buttons' pop-in.
  float delayValue = 0.09f;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  // Shows the game title; the loading screen calls it when it goes.
  void ShowTitle();
  // Press animation only.
  void OnClickContinueButton();
  // Chapter select replaces this menu.
  void OnClickChapterSelectButton();
  // The garage's hero page replaces this menu.
  void OnClickCharactersButton();
  // The garage's accessories page replaces this menu.
  void OnClickAccessoriesButton();
  // Settings opens on top of this menu.
  void OnClickSettingsButton();
  // Click and press animation.
  void OnClickShareButton();
  // The interface click, when the audio manager exists.
  void PlayButtonClick();

 private:
  void Replace(const char* scene, engine::Handle<engine::GameObject>& pressed);
};
