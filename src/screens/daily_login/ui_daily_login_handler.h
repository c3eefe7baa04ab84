#pragma once

#include <vector>

#include "core/saves/saved_value.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tweens.h"
#include "screens/daily_login/reward_day_data.h"

namespace engine {
class Button;
class GameObject;
class LocalizedText;
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine
class RewardHandler;
class UISomeDayObject;

// The daily-login screen in the scene "DailyLogin", over the garage: the strip of days, the balances,
// today's reward with Claim and Watch video (which doubles it), or once claimed the next day with
// its countdown. It pays a claim exactly once: the gift and the claimed day land in one saved
// change, and boxes go to the pending-reward queue and open on the reward screen.
class UIDailyLoginHandler : public engine::Component {
 public:
  // Days of the current cycle already claimed, which is also the index of the next day.
  static constexpr SavedInt currentBoxCount{"currentBoxCount", 0};
  // The strip shows this many days; from the next one on its content moves to kLaterDaysX.
  static constexpr int kDaysInView = 7;
  static constexpr float kLaterDaysX = -1060;
  static constexpr float kStripMoveSeconds = 1;

  engine::Handle<engine::UiText> gemTextElement1, coinTextElement1;
  engine::Handle<engine::LocalizedText> rewardTitleElement;
  engine::Handle<engine::UiImage> rewardImageElement1, rewardImageElement2;
  engine::Handle<engine::UiText> currencyTextElement;
  engine::Handle<engine::GameObject> currencyObject, plusObject;
  engine::Handle<engine::GameObject> buttonObject, timerObject;
  engine::Handle<engine::Button> claimButton, watchAdButton;
  engine::Handle<engine::UiText> timerTextElement;
  engine::Handle<engine::RectTransform> notificationAdScrollRect;
  std::vector<engine::Handle<UISomeDayObject>> someDayObjectList;  // one tile per day, in day order
  engine::Handle<engine::RectTransform> scrollRectContainer;         // the strip's content, holding the tiles
  engine::Handle<engine::GameObject> mainPanel;                     // the screen shown over the garage
  engine::Handle<RewardHandler> rewardHandler;
  std::vector<RewardDayData> rewardData;
  int currentRewardIndex = 0;
  float delayValue = 0.05f;  // stagger of the tile entrances
  bool watchAd = false;      // the claim being paid follows a watched video

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void Update() override;

  void Init(RewardHandler* handler);
  // Builds the strip: day labels, items, claimed marks, entrances; marks the daily login as the
  // screen a watched video pays.
  void OnStart(const std::vector<RewardDayData>& days);
  // Offers day i: its items, Claim and Watch video.
  void ShowCurrentReward(int rewardIndex);
  // After day i was claimed: the next day with the countdown, the buttons gone.
  void ShowNextReward(int rewardIndex);
  void UpdateTimerText(const std::string& time);
  // Shows the screen and hides the garage's interface.
  void EnableDailyLogin();
  // Closes the screen: the garage's interface back, the scene unloaded.
  void DisableDailyLogging();

  void OnClickClaimButton();
  // Shows a rewarded video when one is ready, else slides in the notice that none is.
  void OnClickVideoAdButton();
  // A video asked for here was watched: the claim is paid doubled.
  void OnAdSucessful();

 private:
  // Pays the day on offer once; refused when already paid.
  void GiveReward();
  // The tile of a day; nullptr past the tiles laid out.
  UISomeDayObject* Tile(int dayIndex) const;
  void ShowPanel(int dayIndex);
  void ShowBalances();
  void MarkClaimedBefore(int dayIndex);
  void SetOfferControls(bool offering);
  // Moves the strip so that the given day and the days after it are in view.
  void ScrollStripTo(int dayIndex, engine::Ease ease);

  bool paid_ = true;  // nothing is on offer until a day is shown
  bool videoAsked_ = false;
};
