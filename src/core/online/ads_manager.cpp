/*
 * Routes rewarded videos from three networks to whichever screen is owed the reward. Awake keeps
 * one router, counts the launch and copies the network identifiers that Start and the loading
 * calls need; OnEnable subscribes to the first and third networks, while the second reports
 * through a callback given with each show. A show sets showInFlight_, a watched video leads to
 * ADSuccess, and that picks targets from the saved flags and the current screen. Pay then looks
 * for a handler in the shared registry.
 */
#include "core/online/ads_manager.h"

#include <algorithm>

#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/os/os.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/video_providers.h"

using engine::Log;
using engine::VideoResult;
using Screen = GameConstants::AllScreens;

namespace {
constexpr float kOfflineRetrySeconds = 10.0f;
constexpr int kMaxLaunchesAfterTutorial = 100;

void Mark(int step) { Log::Info(engine::Str("ad success rewarded here ", step)); }
}  // namespace

// Start re-invokes itself by name while offline, which needs this entry.
void AdsManager::RegisterMethods(engine::MethodTable& m) { m.Add("Start", &AdsManager::Start); }

engine::VideoProviders* AdsManager::Providers() {
  return engine::World::Current().Service<engine::VideoProviders>();
}

bool AdsManager::Online() {
  const engine::Os* os = engine::Os::Current();
  return os && os->IsNetworkReachable();
}

void AdsManager::Awake() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  // Placed after the duplicate check, so a second router in the same run does not count another
  // launch.
  CountLaunch();
  TakeIdentifiers();
}

void AdsManager::CountLaunch() {
  GameConstants::GameLaunchCounterReal += 1;
  Log::Info(engine::Str("game launch counter real ", GameConstants::GameLaunchCounterReal.Get()));
  if (!GameConstants::tutorialInProgress) GameConstants::GameLaunchCounterAfterTutorial += 1;
  // The count stays at its ceiling: a launch at 100 raises it to 101, and this sets it back to
  // 100.
  if (GameConstants::GameLaunchCounterAfterTutorial > kMaxLaunchesAfterTutorial)
    GameConstants::GameLaunchCounterAfterTutorial = kMaxLaunchesAfterTutorial;
}

void AdsManager::TakeIdentifiers() {
  const engine::VideoProviders* providers = Providers();
  if (!providers) return;
  const engine::AdsSettings& s = providers->settings();
  rewardedUnitIdAndroid = testAds ? s.first.testAndroidUnitId : s.first.androidUnitId;
  rewardedUnitIdOther = testAds ? s.first.testOtherUnitId : s.first.otherUnitId;
  gameId = s.second.gameId;
  rewardedPlacement = s.second.placement;
  rewardedLocation = s.third.location;
}

void AdsManager::OnEnable() {
  engine::VideoProviders* providers = Providers();
  // A duplicate that is about to destroy itself must never pay a reward.
  if (!providers || instance.Get() != this) return;
  auto& first = providers->first();
  auto& third = providers->third();
  const auto earned = first.rewardEarned.Subscribe(this, [this](std::string, int) { OnVideoWatched(); });
  const auto firstEnded = first.videoEnded.Subscribe(this, [this](VideoResult) { showInFlight_ = false; });
  const auto started = third.initialized.Subscribe(
      this, [](bool ok) { Log::Info(engine::Str("location network initialised: ", ok ? "yes" : "no")); });
  const auto completed = third.rewardedVideoCompleted.Subscribe(this, [this](std::string, int) {
    OnVideoWatched();
    Log::Info("location network: rewarded video completed");
  });
  const auto thirdEnded =
      third.videoEnded.Subscribe(this, [this](std::string, VideoResult) { showInFlight_ = false; });
  // Each undo keeps its subscription tokens by value and refers to the network itself, so
  // OnDisable can detach exactly what was attached here.
  unsubscribe_ = {[&first, earned, firstEnded] {
                    first.rewardEarned.Unsubscribe(earned);
                    first.videoEnded.Unsubscribe(firstEnded);
                  },
                  [&third, started, completed, thirdEnded] {
                    third.initialized.Unsubscribe(started);
                    third.rewardedVideoCompleted.Unsubscribe(completed);
                    third.videoEnded.Unsubscribe(thirdEnded);
                  }};
}

void AdsManager::OnDisable() {
  for (const auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
  // The end events are no longer heard once unsubscribed, so a flag left set would make every
  // later show be refused.
  showInFlight_ = false;
}

void AdsManager::Start() {
  if (engine::VideoProviders* providers = Providers()) {
    auto& second = providers->second();
    // Start can run again every 10 seconds while offline; the check avoids initialising the
    // network twice.
    if (second.IsSupported() && !second.IsInitialized()) second.Initialize(gameId.Get(), testAds);
    providers->third().SetAutoCacheAds(true);
  }
  RequestRewardedAd();
  if (!Online()) Invoke("Start", kOfflineRetrySeconds);
}

// Networks that already hold a video are skipped, so repeated calls do not ask again. The second
// network gets no request here, only its initialisation in Start.
void AdsManager::RequestRewardedAd() {
  engine::VideoProviders* providers = Providers();
  if (!providers || !Online()) return;
  if (!providers->first().IsRewardedVideoReady())
    providers->first().RequestRewardedVideo(rewardedUnitIdAndroid.Get(), rewardedUnitIdOther.Get());
  if (!providers->third().HasRewardedVideo(rewardedLocation.Get()))
    providers->third().CacheRewardedVideo(rewardedLocation.Get());
}

bool AdsManager::CheckIfRewardedAdIsLoaded() {
  engine::VideoProviders* providers = Providers();
  if (providers &&
      (providers->first().IsRewardedVideoReady() || providers->second().IsReady(rewardedPlacement.Get()) ||
       providers->third().HasRewardedVideo(rewardedLocation.Get())))
    return true;
  Log::Info("adsManager is ready not ad loaded!");
  return false;
}

bool AdsManager::showRewardedAdVideo() {
  engine::VideoProviders* providers = Providers();
  if (!providers) return false;
  if (showInFlight_) {
    Log::Info("a rewarded video is already showing");
    return false;
  }
  if (providers->first().IsRewardedVideoReady()) {
    // Set before the show call, because OnVideoWatched ignores a report that comes while the flag
    // is clear.
    showInFlight_ = true;
    providers->first().ShowRewardedVideo();
  } else if (providers->second().IsReady(rewardedPlacement.Get())) {
    Log::Info("showing the rewarded placement");
    showInFlight_ = true;
    // The callback holds a handle instead of a bare pointer, since the router may be gone when the
    // result arrives. Failed and Skipped end without payment; another result goes straight to
    // ADSuccess, as the flag is already cleared here.
    providers->second().Show(rewardedPlacement.Get(),
                             [self = engine::Handle<AdsManager>(this)](VideoResult r) {
                               AdsManager* router = self.Get();
                               if (router) router->showInFlight_ = false;
                               if (r == VideoResult::Failed) return Log::Error("Video failed to show.");
                               if (r == VideoResult::Skipped) return Log::Warning("Video was skipped.");
                               if (router) router->ADSuccess();
                             });
  } else if (providers->third().HasRewardedVideo(rewardedLocation.Get())) {
    showInFlight_ = true;
    providers->third().ShowRewardedVideo(rewardedLocation.Get());
  }
  // The flag was clear on reaching the network checks, so it is still false if none of them had a
  // video.
  return showInFlight_;
}

void AdsManager::OnVideoWatched() {
  if (!showInFlight_) return;
  // Cleared before paying, so a second report for the same show stops at the check above.
  showInFlight_ = false;
  ADSuccess();
}

// The power-up flags come first, with weapon ahead of rage, and paying one does not end the
// routing. The reward screen is tried next and, if paid, skips the choice by current screen.
void AdsManager::ADSuccess() {
  Mark(1);
  if (GameConstants::watchingAdForWeapon) {
    if (Pay(RewardTarget::PowerUpWeapon)) Mark(2);
  } else if (GameConstants::watchingAdForRage) {
    if (Pay(RewardTarget::PowerUpRage)) Mark(3);
  }
  // Both flags are reset even if no handler was found, so a later video for another screen is not
  // routed to a power-up.
  GameConstants::watchingAdForRage = false;
  GameConstants::watchingAdForWeapon = false;
  Mark(4);
  if (Pay(RewardTarget::RewardScreen)) return Mark(5);
  switch (GameConstants::currentScene.Get()) {
    case Screen::DAILYLOGIN:
      if (Pay(RewardTarget::DailyLogin)) Mark(6);
      break;
    case Screen::GAMEWON:
      // Both targets are tried on a won level, so one video can call two handlers here.
      if (Pay(RewardTarget::DoubleAdsButton)) Mark(7);
      if (Pay(RewardTarget::WinScreen)) Mark(8);
      break;
    case Screen::REVIVE:
      if (Pay(RewardTarget::Revive)) Mark(9);
      break;
    case Screen::MYSTERYBOX:
      if (Pay(RewardTarget::MysteryBox)) Mark(10);
      break;
    default:
      break;
  }
}

void AdsManager::RegisterRewardHandler(RewardTarget target, engine::Component& owner,
                                       std::function<void()> handler) {
  // Removing the old entry first means a repeated registration moves to the back. If A and B
  // registered for Revive and A registers again, the order is B, A, and Pay tries B first.
  UnregisterRewardHandler(target, owner);
  rewardHandlers->push_back({target, &owner, std::move(handler)});
}

void AdsManager::UnregisterRewardHandler(RewardTarget target, const engine::Component& owner) {
  // Both target and owner must match, so the owner's handlers for other targets stay.
  std::erase_if(*rewardHandlers,
                [&](const RewardHandler& h) { return h.target == target && h.owner.id() == owner.id(); });
}

bool AdsManager::Pay(RewardTarget target) {
  // Entries with dead owners are dropped first, which is why the loop can use the owner pointer
  // without a null check.
  std::erase_if(*rewardHandlers, [](const RewardHandler& h) { return !h.owner; });
  for (const RewardHandler& h : *rewardHandlers) {
    const engine::Component* owner = h.owner.Get();
    const engine::GameObject& object = owner->gameObject();
    // An object or component already marked for destruction can still be reached through its
    // handle, so it is ruled out explicitly.
    if (h.target != target || !object.activeInHierarchy() || object.destroyPending() ||
        owner->destroyPending())
      continue;
    // A copy: the handler may register or unregister handlers while it runs.
    const std::function<void()> pay = h.handler;
    pay();
    // Returning at once also matters for the loop: the handler may have changed the vector, which
    // can invalidate its iterators.
    return true;
  }
  return false;
}
