#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class RectTransform;
}

// What the hero and accessory cards share: a place in a scrolling strip, the visibility tracking
// that keeps the garage's first and last visible card and its arrows up to date, and the lock
// animation played when the card's item is unlocked.
class StripCard : public engine::Component {
 public:
  float width = 320;
  float scrollPositionX = 0;  // content offset that brings the card to the strip's left edge
  int buttonIndex = 0;
  bool lastButton = false;
  bool tweenActive = false;  // the lock animation runs
  engine::Handle<engine::GameObject> lockButton, lockImageButton, exclamation, confirmGameObject;

  // The card's scroll target: min(max, width * slot), max clamped at 0.
  void Initialise(float max, int slot);
  // Whether any part of the card lies inside its strip's clipping view.
  bool OnScreen() const;
  void FixedUpdate() override;
  // The lock overlay closes, opens and fades away.
  void EnableUnlockAnimation();

 protected:
  // The strip this card sits in is the live one.
  virtual bool StripLive() const = 0;
  // The card's item is unlocked and not yet seen.
  virtual bool UnlockedAndUnseen() const = 0;
  engine::Routine UnlockAnimationEnumerator(bool showFirst);
  // Runs when the reward animation shows its card.
  virtual void ShowCard() {}

 private:
  engine::RoutineHandle lockRoutine_;
  friend class HeroButton;
};
