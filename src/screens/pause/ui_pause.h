#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}
class UIManager;

// The pause screen: restart, main menu, sound and music switches, help and resume, which hands
// over to the resume countdown.
class UIPause : public engine::Component {
 public:
  engine::Handle<engine::GameObject> restartButtonGameObject, mainMenuButtonGameObject, sfxButtonGameObject,
      musicButtonGameObject, questionButtonGameObject, closeButtonGameObject;
  engine::Handle<engine::GameObject> pauseScreen;  // the panel with the buttons
  engine::Handle<engine::GameObject> sfxButtonSlashGameObject, musicButtonSlashGameObject;  // "off" marks
  engine::Handle<engine::GameObject> areYouSureQuitPopup, areYouSureRestartPopup;
  engine::Handle<engine::GameObject> helpPanel;  // the controls, shown by the help button
  float delay = 0;
  float delayValue = 0.05f;
  engine::Handle<UIManager> uimanager;

  static void RegisterMethods(engine::MethodTable& m);
  // Pops the screen in, pauses music and effects.
  void OnEnterAnimation();
  // Resume: audio back, the HUD shown, the screen off, then the hero's resume countdown.
  void OnClickCloseButton();
  void OnClickRestartButton();
  void OnClickMainMenuButton();
  void OnClickSfxButton();
  void OnClickMusicButton();
  // Shows or hides the help panel.
  void OnClickQuestionMarkButton();
  void ShowAreYouSureQuit(bool show);
  void ShowAreYouSureRestart(bool show);
  // The screen's object on or off.
  void ToggleObject(bool show);
};
