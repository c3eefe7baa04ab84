#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

// The first-run hero pick of the main menu: two hero cards; the first tap saves that hero and leads
// into the first tutorial level on the first launch, into chapter select on a later one.
class UIGameCharacterSelection : public engine::Component {
 public:
  engine::Handle<engine::GameObject> character1Card;
  engine::Handle<engine::GameObject> character2Card;
  engine::Handle<engine::GameObject> character1Confirm;
  engine::Handle<engine::GameObject> character2Confirm;
  engine::Handle<engine::GameObject> character1Overlay;
  engine::Handle<engine::GameObject> character2Overlay;
  // A hero has been picked; further taps do nothing.
  bool charcterSelected = false;

  static void RegisterMethods(engine::MethodTable& m);
  // Overlays hidden, the pick shown and its cards popped in one after the other.
  void OnEnterAnimation();
  void OnExitAnimation();
  void OnClickCharacter1Button();
  void OnClickCharacter2Button();

 private:
  struct Hero;
  void Pick(const Hero& hero);
  engine::Routine LoadFirstLevel();

  engine::RoutineHandle firstLevelLoad_;
};
