#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The rating prompt of the "Rate" scene: rate the game in its store, or send feedback, then a
// thank-you note; closing unloads the scene.
class RateYourApp : public engine::Component {
 public:
  // Prefix of a store page address; the package identifier follows it.
  static constexpr const char* kStorePagePrefix = "market://details?id=";

  engine::Handle<engine::GameObject> rateObject;
  engine::Handle<engine::GameObject> feedbackObject;
  engine::Handle<engine::GameObject> feedbackNote;
  engine::Handle<engine::GameObject> rateusNote;
  bool deviceActive = false;
  bool rateActive = false;
  bool feedbackActive = false;

  static void RegisterMethods(engine::MethodTable& m);
  // Shows the rating question alone.
  void Awake() override;

  // Marks the game rated and opens its store page; the rating note follows after 1 s.
  void rateUrAppClick();
  // Opens the feedback form; the feedback note follows after 1 s.
  void feedback();
  // Both close the prompt.
  void FeedbackNo();
  void OnClickOkayButton();
  void PlaySound();
  void EnableRateNote();
  void EnableFeedbackNote();

 private:
  void Close();
  // Shows one of the four parts and hides the other three (none when shown is empty).
  void ShowOnly(const engine::Handle<engine::GameObject>& shown);
};
