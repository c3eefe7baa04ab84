/*
 * Chooses between offering a daily reward and waiting, by comparing the received time with the
 * saved refresh time. Start asks for the time, and each answer enters Init, which resets the
 * strip, advances it or shows the wait. Update then carries the clock forward and advances when
 * the refresh time passes. ClaimedState supplies the values that mark a claim, and
 * OnClaimSucessful asks for the time again, which leads back into Init.
 */
#include "screens/daily_login/reward_handler.h"

#include "core/audio/audio_manager.h"
#include "core/online/ads_manager.h"
#include "core/online/internet_time_handler.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"
#include "screens/daily_login/ui_daily_login_handler.h"
#include "screens/effects/countdown_text.h"

namespace {
using namespace std::chrono;

int DayCount(const std::vector<RewardDayData>& days) { return static_cast<int>(days.size()); }
}  // namespace

void RewardHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("CloseClaimedView", &RewardHandler::CloseClaimedView);
}

void RewardHandler::Start() {
  // Zero means nothing has been offered since Start, so an answer that finds no reward due closes
  // the screen at once. An offer raises it to 2, and the next reward then stays visible for that
  // many seconds after a claim.
  waitTime = 0;
  StartTimeRequest();
  if (AdsManager* ads = AdsManager::instance.Get()) ads->RequestRewardedAd();
}

void RewardHandler::OnDisable() {
  // The callback captures this object, so it must not stay subscribed while the component is
  // disabled.
  InternetTimeHandler::Init.Unsubscribe(subscription_);
  subscribed_ = false;
}

void RewardHandler::StartTimeRequest() {
  // Repeated requests share one subscription; a second would run Init twice for one answer.
  if (!subscribed_) {
    subscription_ = InternetTimeHandler::Init.Subscribe(&gameObject(), [this](DateTime t) { Init(t); });
    subscribed_ = true;
  }
  InternetTimeHandler::Instance().EnableInternetTime();
}

void RewardHandler::Init(DateTime time) {
  currentDateTime = receivedTime_ = time;
  // Paired with receivedTime_: Update adds the real time elapsed since this moment.
  receivedAt_ = engine::Time::RealTime();
  timeReceived_ = true;
  // A close scheduled by an earlier answer could hide the view chosen below.
  CancelInvoke("CloseClaimedView");
  if (myRewardData.empty()) {  // no strip to offer (its data failed to load, which was logged)
    CloseClaimedView();
    return;
  }
  const auto stored = engine::ParseUtcDateTime(lastSaveDateTime.Get());
  UIDailyLoginHandler* screen = UIRewardHandler.Get();
  if (!stored) {
    if (!lastSaveDateTime.Get().empty())
      engine::Log::Warning("daily login: unreadable lastSavedDateTime \"" + lastSaveDateTime.Get() +
                           "\"; the strip starts again");
    nextRefreshTime = DateTime{};
  } else {
    nextRefreshTime = *stored;
  }
  const auto difference = duration_cast<seconds>(nextRefreshTime - currentDateTime);
  const auto wholeDays = duration_cast<days>(difference).count();  // truncated toward zero
  initialised = false;
  // Truncation makes the limit two full days: 47 hours overdue gives -1 and still advances, 48
  // gives -2 and resets. A refresh time 48 hours or more ahead resets as well.
  if (!stored || wholeDays > 1 || wholeDays < -1) {
    if (screen) screen->Init(this), screen->OnStart(myRewardData);
    ResetRewardData();
  } else if (difference <= seconds{0}) {
    if (AudioManager* audio = AudioManager::instance.Get())
      audio->PlayOneShot(AudioManager::AllSounds::DailyReward);
    if (screen) screen->Init(this), screen->OnStart(myRewardData);
    Advance();
  } else {
    initialised = true;
    if (waitTime == 0 || !screen) {
      CloseClaimedView();
      return;
    }
    screen->Init(this);
    screen->OnStart(myRewardData);
    screen->ShowNextReward(currentRewardIndex);
    Invoke("CloseClaimedView", waitTime);
  }
}

void RewardHandler::ResetRewardData() {
  waitTime = 2;
  // Day 1 and no collected day, written together so no restart sees one without the other.
  engine::Settings().SetTogether({{currentRewardIndex.key(), 0}, {UIDailyLoginHandler::currentBoxCount.key(), 0}});
  engine::Settings().Save();
  ShowOffer(0);
}

void RewardHandler::Advance() {
  waitTime = 2;
  int index = currentRewardIndex;
  // RewardUpdated set means the index already points at the day on offer, so reopening without
  // claiming keeps that day. With index 2, a cleared flag gives 3 and a set flag stays at 2.
  if (!RewardUpdated) ++index;
  // Past the last day the cycle restarts: with seven days, index 6 becomes 7 and then 0.
  if (index >= DayCount(myRewardData) || index < 0) index = 0;
  // The index and its flag land together: a kill between them would skip a day.
  engine::Settings().SetTogether({{currentRewardIndex.key(), index}, {RewardUpdated.key(), 1}});
  engine::Settings().Save();
  ShowOffer(index);
}

void RewardHandler::ShowOffer(int index) {
  UIDailyLoginHandler* screen = UIRewardHandler.Get();
  if (!screen) return;
  screen->ShowCurrentReward(index);
  screen->EnableDailyLogin();
}

engine::SettingsValues::Map RewardHandler::ClaimedState() const {
  // The start of the next UTC day: a claim at 15:30 and one at 23:50 both refresh at the coming
  // 00:00.
  const DateTime midnight = floor<days>(currentDateTime) + days{1};
  return {{RewardUpdated.key(), 0}, {lastSaveDateTime.key(), engine::FormatUtcDateTime(midnight)}};
}

void RewardHandler::OnClaimSucessful() {
  if (const auto stored = engine::ParseUtcDateTime(lastSaveDateTime.Get())) nextRefreshTime = *stored;
  StartTimeRequest();
}

void RewardHandler::CloseClaimedView() {
  if (UIDailyLoginHandler* screen = UIRewardHandler.Get()) screen->DisableDailyLogging();
}

void RewardHandler::Update() {
  // Counted on real time from the last answer, so a slow frame or a pause never holds it back.
  if (timeReceived_)
    currentDateTime = receivedTime_ + duration_cast<system_clock::duration>(
                                          duration<double>(engine::Time::RealTime() - receivedAt_));
  // True only while waiting for the next refresh, so the countdown does not run during an offer.
  if (!initialised) return;
  timeToRefreshRewards = duration_cast<seconds>(nextRefreshTime - currentDateTime);
  if (UIDailyLoginHandler* screen = UIRewardHandler.Get()) screen->UpdateTimerText(CountdownText(timeToRefreshRewards, 2));
  if (currentDateTime <= nextRefreshTime) return;
  // Cleared before advancing so that the next frame does not advance again; the pending close is
  // cancelled so it cannot hide the new offer.
  initialised = false;
  CancelInvoke("CloseClaimedView");
  Advance();
}
