#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "garage/reward_data.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UiText;
}  // namespace engine

// The free mystery-box screen in the scene "MysteryBox", over the hidden garage: counts down in
// network time to the saved moment the next box is due and then gives it at once (queued and opened
// on the reward screen; the next one due 4 hours later). Each watched video brings the moment 1 hour
// closer. Without network it shows its offline look until a retry of the time request succeeds.
class UIMysteryBoxHandler : public engine::Component {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  engine::Handle<engine::GameObject> loadingRectElement;
  engine::Handle<engine::RectTransform> notificationScrollRect;    // "the wait was shortened"
  engine::Handle<engine::RectTransform> notificationAdScrollRect;  // "no video is ready"
  engine::Handle<engine::GameObject> netwrokNotificationObject, availableObject;
  engine::Handle<engine::UiText> timerObject;
  engine::Handle<engine::Button> speedUpButtonElement;
  engine::Handle<engine::GameObject> greenButtonElement, greyButtonElement;
  RewardData reward{ERewardType::WoddenMysteryBox, 1, "box/wooden", "", "woodenBox"};  // the box given

  DateTime currentDateTime{};
  DateTime boxAppearDataTime{};
  std::chrono::seconds differenceTime{};
  bool timerActive = false;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  void OnNetworkAvailable();
  void OnNetworkNotAvailable();
  // Network time received: the countdown to the saved due moment starts.
  void OnInitialise(DateTime time);
  // Shows a rewarded video when one is ready, else slides in the notice that none is.
  void OnClickWatchAdButton();
  // A video asked for here was watched: the box is due 1 hour sooner.
  void OnAdSucessful();
  void OnClickBackButton();

 private:
  void SetOnline(bool online);
  void GivePlayerReward();
  void SpeedUpTimer();

  bool videoAsked_ = false;
  bool timeReceived_ = false;
  double receivedAt_ = 0;
  DateTime receivedTime_{};
  uint64_t initSubscription_ = 0, availableSubscription_ = 0, notAvailableSubscription_ = 0;
};
