#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"

namespace engine {
class VideoProviders;
}

// The persistent router for rewarded videos: starts the three networks, keeps a video loaded on
// them, shows one from the first network that has one ready and pays the screen that asked for it
// once the video was watched to its end. It also counts the game's launches.
class AdsManager : public engine::Component {
 public:
  // Who a watched video may pay. Screens reach the router through a registry rather than being found
  // by type: each registers a handler for its target while it lives, and the routing calls the first
  // registered handler whose owner is alive and active, as a search of the loaded scenes would.
  enum class RewardTarget {
    PowerUpWeapon,    // the level-start power-up panel, for a weapon
    PowerUpRage,      // the level-start power-up panel, for a rage boost
    RewardScreen,     // the reward screen: takes precedence over every screen id
    DailyLogin,       // currentScene DAILYLOGIN
    MysteryBox,       // currentScene MYSTERYBOX
    DoubleAdsButton,  // the in-level hub, whose double-reward button a won level disables
    WinScreen,        // currentScene GAMEWON
    Revive,           // currentScene REVIVE
  };

  static inline engine::Handle<AdsManager> instance;
  // Use the first network's test units and the second network's test mode.
  bool testAds = false;

  // The networks' identifiers, taken from the ads settings when the router starts.
  static inline engine::PerWorld<std::string> rewardedUnitIdAndroid;
  static inline engine::PerWorld<std::string> rewardedUnitIdOther;
  static inline engine::PerWorld<std::string> gameId;
  static inline engine::PerWorld<std::string> rewardedPlacement;
  static inline engine::PerWorld<std::string> rewardedLocation;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Pre-loads a rewarded video on the first and third networks; nothing while offline.
  void RequestRewardedAd();
  // True when any network has a rewarded video ready.
  bool CheckIfRewardedAdIsLoaded();
  // Shows one rewarded video from the first network, in order, that has one ready; false when none
  // has, or while another one is showing, so the asking screen can carry on without one.
  bool showRewardedAdVideo();
  // A video this router started is on screen and has not yet ended.
  bool videoShowing() const { return showInFlight_; }
  // Pays the asking screen for a video watched to its end.
  void ADSuccess();

  // Registers handler for target while owner lives; the same owner registering again replaces it.
  static void RegisterRewardHandler(RewardTarget target, engine::Component& owner,
                                    std::function<void()> handler);
  static void UnregisterRewardHandler(RewardTarget target, const engine::Component& owner);

 private:
  struct RewardHandler {
    RewardTarget target;
    engine::Handle<engine::Component> owner;
    std::function<void()> handler;
  };
  static inline engine::PerWorld<std::vector<RewardHandler>> rewardHandlers;

  // Calls the first live, active handler of target; false when there is none.
  static bool Pay(RewardTarget target);
  static engine::VideoProviders* Providers();
  static bool Online();
  void CountLaunch();
  void TakeIdentifiers();
  // A network reported a watched video: pays it when it belongs to the show this router started.
  void OnVideoWatched();

  // Set by a show, cleared by its end: a network's report is paid at most once per show.
  bool showInFlight_ = false;
  std::vector<std::function<void()>> unsubscribe_;
};
