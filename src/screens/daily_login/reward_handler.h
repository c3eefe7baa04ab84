#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/saves/saved_value.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/store/settings_values.h"
#include "screens/daily_login/reward_day_data.h"

class UIDailyLoginHandler;

// The daily-login cycle, beside its screen in the scene "DailyLogin": from the network time it decides
// whether a new day has begun, the streak was broken or today is already claimed, keeps the day
// index and the next refresh moment in the saves, counts down to the next day and tells the screen
// what to show. Days begin at midnight UTC; one day may be skipped without losing the streak.
class RewardHandler : public engine::Component {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  // Saved: the 0-based day on offer; whether the index has moved to a day not yet claimed; the
  // moment the next day begins (ISO 8601 UTC; unreadable or absent counts as a first run).
  static constexpr SavedInt currentRewardIndex{"CurrentRewardIndex", 0};
  static constexpr SavedBool RewardUpdated{"rewardUpdated", false};
  static constexpr SavedString lastSaveDateTime{"lastSavedDateTime", ""};

  engine::Handle<UIDailyLoginHandler> UIRewardHandler;
  std::vector<RewardDayData> myRewardData;
  // The network time last received, carried on by the real time passed since.
  DateTime currentDateTime{};
  DateTime nextRefreshTime{};
  std::chrono::seconds timeToRefreshRewards{};
  bool initialised = false;  // the countdown is running
  // 0 until this component has shown a day; then how long the claimed view stays before closing.
  float waitTime = 0;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  void OnDisable() override;
  void Update() override;

  // Network time received: runs the decision.
  void Init(DateTime time);
  // Starts the strip again at day 1 and offers it.
  void ResetRewardData();
  // The saved values of a claim of the day on offer: the next refresh at the midnight ending today.
  engine::SettingsValues::Map ClaimedState() const;
  // The screen has paid the claim (its state saved with the gift): asks the time again, whose
  // decision shows the next day and closes the screen.
  void OnClaimSucessful();
  // Closes the screen once the claimed view has been shown (called by name after waitTime).
  void CloseClaimedView();

 private:
  void StartTimeRequest();
  void ShowOffer(int index);
  // A new day: moves the index on unless it already moved for a day still unclaimed.
  void Advance();

  bool subscribed_ = false;
  uint64_t subscription_ = 0;
  bool timeReceived_ = false;
  double receivedAt_ = 0;  // real time at which receivedTime_ came
  DateTime receivedTime_{};
};
