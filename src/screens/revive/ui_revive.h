#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "screens/level_end/store_detour.h"

namespace engine {
class GameObject;
class Slider;
class UiText;
}  // namespace engine
class UIManager;

// The revive offer after the hero's first death in a level run, when a rewarded video is ready: a
// countdown bar runs out into the lose screen unless the player watches the video, which revives the
// hero. The countdown stands still while a video plays or the store is open, and runs on when the
// player comes back without a reward.
class UIRevive : public engine::Component {
 public:
  // Price shown when the layout gives no price list.
  static constexpr int kFallbackPrice = 10;

  engine::Handle<engine::UiText> coinTextElement1, coinTextElement2, gemsTextElement1, gemsTextElement2;
  engine::Handle<engine::GameObject> spendGemsButtonGameObject;
  engine::Handle<engine::UiText> spendGemsButtonTextElement;
  engine::Handle<engine::GameObject> watchAdButtonGameObject;
  engine::Handle<engine::Slider> reviveSlider;
  float reviveTime = 5;           // countdown length, real seconds
  std::vector<int> spendGemData;  // gem prices of successive offers
  int spendGem = 0;               // the price of this offer
  int reviveCounter = 0;          // index of the next price
  float delay = 0, delayValue = 0.05f;
  bool seenAd = false;  // the video of this offer paid out
  engine::Handle<UIManager> uimanager;

  static void RegisterMethods(engine::MethodTable& m);
  // Registers for the revive video's reward.
  void Awake() override;
  // From now on the hero's death screen that offers the revive opens this screen; called once by the
  // builder, since the screen is hidden before it first wakes.
  void ListenForDeath();
  // Runs on the countdown when the player is back from a video that did not pay out.
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Opens the offer; with no video ready it opens the lose screen instead.
  void OnEnterAnimation();
  // Holds the countdown and asks for the video; the countdown runs on at once when none starts.
  void OnClickWatchAdButton();
  // The video paid out: revives the hero, once, and only while the offer is still open.
  void OnAdSucessfull();
  // The video did not pay out: the countdown runs on.
  void OnAdUnSucessful();
  // Refreshes the totals, shows the in-level interface again and runs the countdown on.
  void UnPauseRevive();
  // Store detours from the totals; the countdown stands still until the store has gone.
  void OnClickCoinsButton();
  void OnClickGemsButton();
  void PlayButtonEffect();
  // The screen's object on or off.
  void ToggleObject(bool show);

  // The offer is open and has neither run out nor paid out.
  bool waiting() const { return hold_ != Hold::Closed; }

 private:
  enum class Hold { Closed, Running, Video, Store };

  void ShowTotals();
  void TakePrice();
  void StartCountdown();
  void Resume();
  void CountdownEnded();
  void ToStore(const char* storeType);

  Hold hold_ = Hold::Closed;
  engine::Tween countdown_;
  StoreDetour store_;
};
