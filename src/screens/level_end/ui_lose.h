#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// The lose screen: retry, chapter select and upgrade (retry alone in the tutorial chapter). Opening
// it settles the level as lost, so every final loss of a level run is counted once, whichever way the
// screen was reached; after repeated losses the hub gives it the upgrade-hint look.
class UILose : public engine::Component {
 public:
  engine::Handle<engine::GameObject> retryButtonGameObject, upgradeButtonGameObject, mainMenuButtonGameObject;
  float delay = 0, delayValue = 0.05f;

  static void RegisterMethods(engine::MethodTable& m);
  // From now on the hero's death screen without a revive opens this screen; called once by the
  // builder, since the screen is hidden before it first wakes.
  void ListenForDeath();

  // Opens the screen with its buttons popping in, and counts the loss.
  void OnEnterAnimation();
  // Plays the same level again through the level load sequence.
  void OnClickRetryButton();
  // To the chapter select.
  void OnClickMainMenuButton();
  // To the hero page of the garage.
  void OnClickUpgradeButton();
  void PlayButtonEffect();
  // The screen's object on or off.
  void ToggleObject(bool show);

 private:
  // Set by the first leaving button: a second press starts no second change of scene.
  bool leaving_ = false;
  bool Leave();
};
