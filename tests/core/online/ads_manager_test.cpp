/*
 * Tests how AdsManager gets a rewarded video and pays for it. The router requests videos from
 * three networks, shows the first one ready in a fixed order, and on a watched video ADSuccess
 * picks the screen to pay: an open reward screen first, otherwise the power-up flags or the
 * current screen id decide. AdsWorld provides scripted networks and screens that note each payment
 * in w.paid, while a headless presenter plays the videos on simulated time. Requests need time to
 * fill, so a test steps the world after making the router and before showing a video.
 */
#include "core/online/ads_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ads_test_support.h"
#include "core/developer/ad_testing.h"
#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/services/headless_video_presenter.h"

using ads_test::AdsWorld;
using ads_test::Networks;
using GC = GameConstants;
using Screen = GameConstants::AllScreens;
using Target = AdsManager::RewardTarget;
using engine::VideoResult;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AdsManagerTest : public testing::Test {
 protected:
  // Ownership of the presenter passes to the world, and presenter_ stays behind as a view of it.
  // Call this before MakeRouter in tests that show videos.
  engine::HeadlessVideoPresenter& Install(Networks n = {}) {
    auto presenter = std::make_unique<engine::HeadlessVideoPresenter>();
    presenter_ = presenter.get();
    w.Install(n, std::move(presenter));
    return *presenter_;
  }
  // Every screen a video can pay, active; the power-up panel pays weapon and rage separately.
  void MakeEveryScreen() {
    w.MakeScreen(Target::PowerUpWeapon, "weapon");
    w.MakeScreen(Target::PowerUpRage, "rage");
    w.MakeScreen(Target::DailyLogin, "daily");
    w.MakeScreen(Target::MysteryBox, "box");
    w.MakeScreen(Target::DoubleAdsButton, "double off");
    w.MakeScreen(Target::WinScreen, "win");
    w.MakeScreen(Target::Revive, "revive");
  }
  // Shows a video and waits until it has ended.
  void WatchVideo(AdsManager* router) {
    router->showRewardedAdVideo();
    w.t.StepSeconds(3);
  }

  AdsWorld w;
  engine::HeadlessVideoPresenter* presenter_ = nullptr;
};

TEST_F(AdsManagerTest, EachLaunchCountsAndTheAfterTutorialCountStartsAtOneAndStopsAtOneHundred) {
  for (int launch = 1; launch <= 3; ++launch) {
    AdsManager* router = w.MakeRouter();
    EXPECT_TRUE(w.t.log().Contains("game launch counter real " + std::to_string(launch)));
    // The old router has to be gone before the next one is made, because a second live router
    // removes itself without counting a launch.
    engine::Destroy(&router->gameObject());
    w.t.Step();
  }
  EXPECT_EQ(GC::GameLaunchCounterReal.Get(), 3);
  // This count starts at 1, not 0, so three launches bring it to 4 while the real count stands at
  // 3.
  EXPECT_EQ(GC::GameLaunchCounterAfterTutorial.Get(), 4);

  // 99 still moves up to 100 and 100 stays there; a stored 250 is brought down to the limit
  // instead of being left as it is.
  for (auto [stored, after] : {std::pair{99, 100}, {100, 100}, {250, 100}}) {
    GC::GameLaunchCounterAfterTutorial = stored;
    AdsManager* router = w.MakeRouter();
    EXPECT_EQ(GC::GameLaunchCounterAfterTutorial.Get(), after) << stored;
    engine::Destroy(&router->gameObject());
    w.t.Step();
  }
  w.t.store().SetInt("tutorialInProgress", 1);
  GC::GameLaunchCounterAfterTutorial = 7;
  w.MakeRouter();
  EXPECT_EQ(GC::GameLaunchCounterAfterTutorial.Get(), 7) << "launches inside the tutorial are not counted";
  // Three launches in the first loop, three in the second and this one make 7: the real count goes
  // on inside the tutorial, while the other count keeps the 7 stored above.
  EXPECT_EQ(GC::GameLaunchCounterReal.Get(), 7);
}

TEST_F(AdsManagerTest, ALaterRouterDestroysItselfUncountedAndTheFirstPaysOnce) {
  Install();
  AdsManager* router = w.MakeRouter();
  AdsManager* duplicate = w.MakeRouter();
  EXPECT_EQ(AdsManager::instance.Get(), router);
  EXPECT_EQ(GC::GameLaunchCounterReal.Get(), 1);
  EXPECT_FALSE(duplicate == AdsManager::instance.Get());
  EXPECT_EQ(engine::GameObject::Find("AdsManager"), &router->gameObject());

  w.MakeScreen(Target::Revive, "revive");
  GC::currentScene = Screen::REVIVE;
  // A request takes 1 s to fill on the first network, so a show before that would not find its
  // video.
  w.t.StepSeconds(1.5);
  WatchVideo(router);
  // Exactly one entry is expected: a duplicate router that was still listening would pay the same
  // video a second time.
  EXPECT_THAT(w.paid, ElementsAre("revive"));
}

TEST_F(AdsManagerTest, StartRetriesEveryTenSecondsOfGameTimeWhileOffline) {
  Install();
  w.os.networkReachable = false;
  AdsManager* router = w.MakeRouter();
  EXPECT_TRUE(w.providers->second().IsInitialized()) << "the second network starts without a connection";
  EXPECT_TRUE(router->IsInvoking("Start"));
  w.t.StepSeconds(12);  // the first retry, at 10 s, still finds no network
  w.os.networkReachable = true;
  w.t.StepSeconds(7);  // 19 s: nothing asked for a video yet
  EXPECT_FALSE(w.providers->first().IsRewardedVideoReady());
  w.t.StepSeconds(2.5);  // the retry at 20 s requests; the first network fills 1 s later
  EXPECT_TRUE(w.providers->first().IsRewardedVideoReady());
  EXPECT_TRUE(w.providers->third().HasRewardedVideo("Default"));
  EXPECT_FALSE(router->IsInvoking("Start")) << "online: no further retry";
}

TEST_F(AdsManagerTest, OfflineRequestsNothingAndOnlineRequestsTheFirstAndThirdNetworks) {
  Install();
  w.os.networkReachable = false;
  AdsManager* router = w.MakeRouter();
  router->RequestRewardedAd();
  // The wait is longer than the 1 s fill, so a network that is still not ready was not asked at
  // all, rather than being slow.
  w.t.StepSeconds(1.5);
  EXPECT_FALSE(w.providers->first().IsRewardedVideoReady());
  EXPECT_FALSE(w.providers->third().HasRewardedVideo("Default"));
  EXPECT_TRUE(w.providers->second().IsReady("rewardedVideo")) << "the second network loads by itself";

  w.os.networkReachable = true;
  router->RequestRewardedAd();
  w.t.StepSeconds(1.5);
  EXPECT_TRUE(w.providers->first().IsRewardedVideoReady());
  EXPECT_TRUE(w.providers->third().HasRewardedVideo("Default"));
}

TEST(AdsNetworks, TestAdsUseTheTestUnitsAndTheSecondNetworksTestMode) {
  // Both settings of the switch are run, so unit ids or a test mode stuck at one value would fail
  // in one of the passes.
  for (bool testAds : {false, true}) {
    AdsWorld w;
    w.Install({}, std::make_unique<engine::HeadlessVideoPresenter>());
    w.MakeRouter(testAds);
    EXPECT_EQ(AdsManager::rewardedUnitIdAndroid.Get(), testAds ? "android-test-unit" : "android-unit");
    EXPECT_EQ(AdsManager::rewardedUnitIdOther.Get(), testAds ? "desktop-test-unit" : "desktop-unit");
    EXPECT_EQ(w.providers->second().testMode(), testAds);
  }
}

TEST(AdsNetworks, AVideoIsShownFromTheFirstReadyNetworkInOrder) {
  struct Case {
    Networks fills;
    const char* shown;  // nullptr: none
  };
  // The three flags say which networks deliver a video, in the order in which the router tries
  // them. Taking one away per row makes the next network in line the expected one.
  const Case cases[] = {
      {{true, true, true}, "unit network"},
      {{false, true, true}, "placement network"},
      {{false, false, true}, "location network"},
      {{false, false, false}, nullptr},
  };
  for (const Case& c : cases) {
    // Routers, networks and payments start afresh in each row; a router left over would turn the
    // next one into a duplicate.
    AdsWorld fresh;
    auto presenter = std::make_unique<engine::HeadlessVideoPresenter>();
    auto* shown = presenter.get();
    fresh.Install(c.fills, std::move(presenter));
    AdsManager* router = fresh.MakeRouter();
    fresh.MakeScreen(Target::MysteryBox, "box");
    GC::currentScene = Screen::MYSTERYBOX;
    fresh.t.StepSeconds(1.5);
    EXPECT_EQ(router->CheckIfRewardedAdIsLoaded(), c.shown != nullptr);
    EXPECT_EQ(fresh.t.log().Contains("adsManager is ready not ad loaded!"), c.shown == nullptr);
    // The show is attempted even when no network has a video: it must then start nothing and pay
    // nobody.
    router->showRewardedAdVideo();
    EXPECT_EQ(shown->playing(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(shown->network(), c.shown);
    }
    fresh.t.StepSeconds(3);
    EXPECT_EQ(fresh.paid.size(), c.shown ? 1u : 0u) << (c.shown ? c.shown : "none");
  }
}

TEST_F(AdsManagerTest, AShowWhileAVideoPlaysIsIgnoredAndTheFirstStillPays) {
  Install();
  AdsManager* router = w.MakeRouter();
  w.MakeScreen(Target::Revive, "revive");
  GC::currentScene = Screen::REVIVE;
  w.t.StepSeconds(1.5);
  router->showRewardedAdVideo();
  router->showRewardedAdVideo();  // the second network is ready too, but one video at a time
  EXPECT_EQ(presenter_->network(), "unit network");
  w.t.StepSeconds(3);
  EXPECT_THAT(w.paid, ElementsAre("revive"));
  // The refused show must not use up the second network's video, which is therefore still ready
  // afterwards.
  EXPECT_TRUE(w.providers->second().IsReady("rewardedVideo"));
}

TEST_F(AdsManagerTest, EveryScreenIdRoutesToItsScreenOnly) {
  Install();
  AdsManager* router = w.MakeRouter();
  MakeEveryScreen();
  // The loop covers the ids from 0 up to NONE, so a screen added after NONE would not be tested.
  // Ids without a line below expect no payment, and that includes NONE as long as neither power-up
  // flag is set.
  for (int id = 0; id <= static_cast<int>(Screen::NONE); ++id) {
    const auto screen = static_cast<Screen>(id);
    std::vector<std::string> want;
    if (screen == Screen::DAILYLOGIN) want = {"daily"};
    if (screen == Screen::MYSTERYBOX) want = {"box"};
    // A won game pays two receivers, and the comparison also fixes their order: the double button
    // before the win screen.
    if (screen == Screen::GAMEWON) want = {"double off", "win"};
    if (screen == Screen::REVIVE) want = {"revive"};
    w.paid.clear();
    GC::currentScene = screen;
    // The payment step is called directly, without playing a video, so the result depends on
    // nothing but the screens and ids set here.
    router->ADSuccess();
    EXPECT_EQ(w.paid, want) << "screen id " << id;
    EXPECT_EQ(GC::currentScene.Get(), screen) << "the screen resets its own id";
  }
}

TEST_F(AdsManagerTest, AnOpenRewardScreenTakesTheRewardOverTheScreenId) {
  Install();
  AdsManager* router = w.MakeRouter();
  MakeEveryScreen();
  engine::GameObject* reward = w.MakeScreen(Target::RewardScreen, "reward");
  GC::currentScene = Screen::DAILYLOGIN;
  router->ADSuccess();
  EXPECT_THAT(w.paid, ElementsAre("reward"));

  w.paid.clear();
  reward->SetActive(false);
  router->ADSuccess();
  EXPECT_THAT(w.paid, ElementsAre("daily")) << "a hidden reward screen is not open";

  w.paid.clear();
  // The screen is made active again before it is destroyed; otherwise its hidden state, tested
  // just above, could explain the result instead of its removal.
  reward->SetActive(true);
  engine::Destroy(reward);
  w.t.Step();
  router->ADSuccess();
  EXPECT_THAT(w.paid, ElementsAre("daily")) << "a closed reward screen is gone";
}

TEST_F(AdsManagerTest, ThePowerUpPanelIsPaidByItsFlagAndBothFlagsEndClearedInEveryCase) {
  struct Case {
    bool weapon, rage, panelOpen;
    std::vector<std::string> paid;
  };
  // Weapon goes first when both flags are set, so one video pays one reward. With the panel closed
  // nobody is paid, but the flags are cleared all the same, so that they cannot direct a later
  // video to the wrong reward.
  const Case cases[] = {
      {true, false, true, {"weapon"}}, {false, true, true, {"rage"}}, {true, true, true, {"weapon"}},
      {true, false, false, {}},        {false, true, false, {}},      {false, false, true, {}},
  };
  Install();
  AdsManager* router = w.MakeRouter();
  // Both receivers sit on one object, so a single SetActive opens or closes the panel for weapon
  // and rage together.
  engine::GameObject* panel = engine::GameObject::Create("PowerUpUI");
  panel->AddComponent<ads_test::PaidScreen>(Target::PowerUpWeapon, "weapon", &w.paid);
  panel->AddComponent<ads_test::PaidScreen>(Target::PowerUpRage, "rage", &w.paid);
  // NONE pays nobody through the screen id, which leaves the flags as the one possible source of a
  // payment.
  GC::currentScene = Screen::NONE;
  for (const Case& c : cases) {
    w.paid.clear();
    panel->SetActive(c.panelOpen);
    GC::watchingAdForWeapon = c.weapon;
    GC::watchingAdForRage = c.rage;
    router->ADSuccess();
    EXPECT_EQ(w.paid, c.paid) << c.weapon << c.rage << c.panelOpen;
    EXPECT_FALSE(GC::watchingAdForWeapon.Get());
    EXPECT_FALSE(GC::watchingAdForRage.Get());
  }
}

TEST(AdsNetworks, AFailedOrSkippedVideoIsOnlyLoggedAndPaysNobody) {
  struct Case {
    Networks n;
    engine::LogLevel level;
    const char* line;  // nullptr: the network reports nothing to log
  };
  // Each row lets one network deliver a video and fixes how it ends. The second network reports
  // both a failure and a skip, at different log levels; the other two report nothing for a skip.
  // The level is compared only in rows that name a line.
  const Case cases[] = {
      {{false, true, false, VideoResult::Failed}, engine::LogLevel::Error, "Video failed to show."},
      {{false, true, false, VideoResult::Skipped}, engine::LogLevel::Warning, "Video was skipped."},
      {{true, false, false, VideoResult::Skipped}, engine::LogLevel::Info, nullptr},
      {{false, false, true, VideoResult::Skipped}, engine::LogLevel::Info, nullptr},
  };
  for (const Case& c : cases) {
    AdsWorld fresh;
    fresh.Install(c.n, std::make_unique<engine::HeadlessVideoPresenter>());
    AdsManager* router = fresh.MakeRouter();
    fresh.MakeScreen(Target::Revive, "revive");
    GC::currentScene = Screen::REVIVE;
    // A rewarded video would clear this flag, so finding it still set below shows that the payment
    // step did not run.
    GC::watchingAdForRage = true;
    fresh.t.StepSeconds(1.5);
    // Without a loaded video the checks below would pass for the wrong reason, since a video that
    // does not play pays nobody either.
    ASSERT_TRUE(router->CheckIfRewardedAdIsLoaded());
    router->showRewardedAdVideo();
    fresh.t.StepSeconds(3);
    EXPECT_THAT(fresh.paid, IsEmpty());
    EXPECT_FALSE(fresh.t.log().Contains("ad success rewarded here"));
    EXPECT_EQ(GC::currentScene.Get(), Screen::REVIVE);
    EXPECT_TRUE(GC::watchingAdForRage.Get()) << "flags are cleared only by a watched video";
    if (c.line) {
      const auto& lines = fresh.t.log().lines();
      // The line is searched for by its exact text and its iterator kept, because the level has to
      // be read from the same entry.
      auto it = std::find_if(lines.begin(), lines.end(),
                             [&](const engine::LogLine& l) { return l.text == c.line; });
      ASSERT_NE(it, lines.end()) << c.line;
      EXPECT_EQ(it->level, c.level);
    }
  }
}

TEST_F(AdsManagerTest, TheTestPanelShowsAVideoAndHidesItself) {
  Install();
  w.MakeRouter();
  w.MakeScreen(Target::Revive, "revive");
  GC::currentScene = Screen::REVIVE;
  engine::GameObject* panel = engine::GameObject::Create("AdTesting");
  panel->AddComponent<AdTesting>();
  w.t.StepSeconds(1.5);
  // The panel's methods are called by name, so renaming one of them would still compile and fail
  // only when this runs.
  EXPECT_EQ(panel->SendMessage("ShowRewarded"), 1);
  w.t.StepSeconds(3);
  EXPECT_THAT(w.paid, ElementsAre("revive"));
  panel->SendMessage("Exit");
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
