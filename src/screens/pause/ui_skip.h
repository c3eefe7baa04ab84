#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}
class UIManager;

// The tutorial skip dialog: skip the tutorial (yes) or go back to the level (no), with the sound
// and music switches. Its answers are the HUD's.
class UISkip : public engine::Component {
 public:
  engine::Handle<engine::GameObject> sfxButtonGameObject, musicButtonGameObject, sfxButtonSlashGameObject,
      musicButtonSlashGameObject, skipYesButtonGameObject, skipNoButtonGameObject;
  float delay = 0;
  float delayValue = 0.05f;
  engine::Handle<UIManager> uimanager;

  static void RegisterMethods(engine::MethodTable& m);
  // Pops the dialog in.
  void OnEnterAnimation();
  void OnClickSfxButton();
  void OnClickMusicButton();
};
