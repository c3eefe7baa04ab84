#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/online/ads_manager.h"
#include "core/online/garage_canvas.h"
#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "screens/daily_login/reward_handler.h"
#include "screens/daily_login/ui_daily_login_handler.h"
#include "screens/daily_login/ui_some_day_object.h"
#include "screens/overlay_game.h"

namespace {

using screens_testing::OverlayGame;

// The saved state of a day already claimed: the day index, whether a later day was moved to but not
// yet claimed, and the next refresh moment.
struct Claimed {
  int index = 0;
  bool movedOn = false;
  const char* nextRefresh = "2026-03-11T00:00:00Z";
};

// The garage of a booted game with the daily login it opens, and what a player sees of it.
class DailyGame : public OverlayGame {
 public:
  explicit DailyGame(const char* now) : OverlayGame(now) {}

  void Save(const Claimed& c) {
    t.store().SetInt("CurrentRewardIndex", c.index);
    t.store().SetInt("rewardUpdated", c.movedOn ? 1 : 0);
    t.store().SetInt("currentBoxCount", c.movedOn ? c.index : c.index + 1);
    t.store().SetString("lastSavedDateTime", c.nextRefresh);
  }
  // Starts in the garage and lets it open the daily login, as the garage does at start, with the
  // server's clock at now (ISO 8601 UTC) when given.
  void OpenDailyLogin(const char* now = nullptr) {
    StartInGarage();
    if (now) server->SetTime(now);
    coins = GameConstants::coins;
    gems = GameConstants::gems;
    Open("DailyLogin");
  }
  static UIDailyLoginHandler* Screen() { return engine::World::Current().FindObjectOfType<UIDailyLoginHandler>(); }
  // The day the screen offers with its Claim button, -1 when it offers none.
  int Offered() const {
    const UIDailyLoginHandler* screen = Screen();
    if (!screen || !Shown("ClaimButton")) return -1;
    for (size_t i = 0; i < screen->someDayObjectList.size(); ++i)
      if (screen->someDayObjectList[i]->highlight->activeInHierarchy()) return static_cast<int>(i);
    return -1;
  }
  int ClaimedMarks() const {
    int marks = 0;
    for (const auto& tile : Screen()->someDayObjectList) marks += tile->confirmObject->activeInHierarchy() ? 1 : 0;
    return marks;
  }
  std::string Timer() const { return Screen()->timerTextElement->text(); }
  // Where the strip's content stands, and whether a day's tile lies whole inside the strip.
  static float StripX() { return Screen()->scrollRectContainer->anchoredPosition.x; }
  static bool DayInView(int day) {
    const engine::RectTransform* content = Screen()->scrollRectContainer.Get();
    const engine::UiSystem& ui = *engine::UiSystem::Current();
    const engine::Rect strip = ui.ScreenRect(*content->transform().parent()->gameObject().GetComponent<engine::RectTransform>());
    const engine::Rect tile = ui.ScreenRect(*Screen()->someDayObjectList[static_cast<size_t>(day)]->GetComponent<engine::RectTransform>());
    return tile.x >= strip.x && tile.xMax() <= strip.xMax();
  }

  int coins = 0, gems = 0;
};

class DailyLoginTest : public testing::Test {
 protected:
  DailyGame g{"2026-03-10T10:00:00Z"};
};

TEST_F(DailyLoginTest, AFirstLaunchOffersDayOneAndTwoClaimsInOneFramePayItOnce) {
  g.OpenDailyLogin();
  ASSERT_EQ(g.Offered(), 0);
  EXPECT_EQ(UIDailyLoginHandler::currentBoxCount.Get(), 0);
  EXPECT_EQ(GameConstants::currentScene.Get(), GameConstants::AllScreens::DAILYLOGIN);
  ASSERT_TRUE(g.Click("ClaimButton", 2));
  EXPECT_EQ(GameConstants::coins, g.coins + 100);
  g.t.Step(3);  // the time asked again: the claimed view
  EXPECT_EQ(g.Offered(), -1);
  EXPECT_TRUE(g.Shown("Timer"));
  EXPECT_EQ(g.Timer().substr(0, 5), "13:59") << g.Timer();
  EXPECT_EQ(g.ClaimedMarks(), 1);
  EXPECT_EQ(g.Saved("lastSavedDateTime"), "2026-03-11T00:00:00Z");
  EXPECT_EQ(UIDailyLoginHandler::currentBoxCount.Get(), 1);
  EXPECT_FALSE(g.Click("ClaimButton"));
  g.t.StepSeconds(2.5);
  EXPECT_FALSE(g.Loaded("DailyLogin")) << "the claimed view closes after 2 s";
  EXPECT_TRUE(g.Loaded("Garage"));
  EXPECT_EQ(GameConstants::coins, g.coins + 100);
  EXPECT_EQ(GameConstants::currentScene.Get(), GameConstants::AllScreens::NONE);
}

// A launch after a claim, by the saved state and the time the server gives.
struct Relaunch {
  const char* what;
  Claimed saved;
  const char* now;
  int offered;   // -1: the screen closes at once
  int boxCount;  // collected days afterwards
};

TEST(DailyLoginRelaunch, OffersTheDayTheCalendarGives) {
  const Relaunch cases[] = {
      {"the next day", {2}, "2026-03-11T08:00:00Z", 3, 3},
      {"the midnight itself", {2}, "2026-03-11T00:00:00Z", 3, 3},
      {"one day skipped", {2}, "2026-03-12T23:59:00Z", 3, 3},
      {"two whole days after the midnight", {2}, "2026-03-13T00:00:00Z", 0, 0},
      {"later on the claim's day", {2}, "2026-03-10T22:00:00Z", -1, 3},
      {"a clock set back two days", {2}, "2026-03-08T10:00:00Z", 0, 0},
      {"after the last day", {11}, "2026-03-11T08:00:00Z", 0, 12},
      {"a day moved to but not claimed", {3, true}, "2026-03-11T09:00:00Z", 3, 3},
      {"a date saved in another locale's form", {4, false, "3/11/2026 12:00:00 AM"}, "2026-03-11T08:00:00Z", 0, 0},
  };
  for (const Relaunch& c : cases) {
    SCOPED_TRACE(c.what);
    DailyGame launch("2026-03-10T10:00:00Z");
    launch.Save(c.saved);
    launch.OpenDailyLogin(c.now);
    EXPECT_EQ(launch.Offered(), c.offered);
    EXPECT_EQ(launch.Loaded("DailyLogin"), c.offered >= 0);
    EXPECT_TRUE(launch.Loaded("Garage"));
    EXPECT_EQ(UIDailyLoginHandler::currentBoxCount.Get(), c.boxCount);
    if (c.offered >= 0) {
      EXPECT_EQ(launch.ClaimedMarks(), c.offered);
    }
  }
}

// Past the seventh day the strip moves along so that the day on offer and the days after it are in
// view; the day after the cycle's last one is day 1 again, and the strip comes back for it.
TEST(DailyLoginStrip, MovesAlongPastTheSeventhDayAndBackForDayOne) {
  struct Case {
    const char* what;
    int claimed;   // the day index claimed yesterday
    float x;       // where the strip stands once today's day is offered
    float nextX;   // once today is claimed and tomorrow shown; NAN when today's boxes open elsewhere
  };
  const Case cases[] = {
      {"the seventh day on offer", 5, 0, NAN},
      {"the eighth day on offer", 6, UIDailyLoginHandler::kLaterDaysX, UIDailyLoginHandler::kLaterDaysX},
      {"the last day on offer", 10, UIDailyLoginHandler::kLaterDaysX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyGame launch("2026-03-10T10:00:00Z");
    launch.Save({c.claimed});
    launch.OpenDailyLogin("2026-03-11T08:00:00Z");
    const int today = c.claimed + 1;
    ASSERT_EQ(launch.Offered(), today);
    launch.t.StepSeconds(UIDailyLoginHandler::kStripMoveSeconds + 0.1);
    EXPECT_EQ(DailyGame::StripX(), c.x);
    const int days = static_cast<int>(DailyGame::Screen()->rewardData.size());
    const int lastInView = c.x == 0 ? UIDailyLoginHandler::kDaysInView - 1 : days - 1;
    for (int day = today; day <= lastInView; ++day) EXPECT_TRUE(DailyGame::DayInView(day)) << day;
    EXPECT_FALSE(DailyGame::DayInView(c.x == 0 ? 7 : 0)) << "the strip shows seven days";
    if (std::isnan(c.nextX)) continue;
    ASSERT_TRUE(launch.Click("ClaimButton", 2));
    launch.t.Step(3);
    launch.t.StepSeconds(UIDailyLoginHandler::kStripMoveSeconds * 0.9);  // the claimed view lasts 2 s
    const int tomorrow = today + 1 == days ? 0 : today + 1;
    ASSERT_TRUE(DailyGame::Screen()->someDayObjectList[static_cast<size_t>(tomorrow)]->highlight->activeInHierarchy());
    launch.t.StepSeconds(UIDailyLoginHandler::kStripMoveSeconds * 0.2);
    EXPECT_EQ(DailyGame::StripX(), c.nextX);
    EXPECT_TRUE(DailyGame::DayInView(tomorrow));
  }
}

TEST_F(DailyLoginTest, AWatchedVideoDoublesTheDayOnceAndItsBoxesOpenOnTheRewardScreen) {
  g.Save({2});  // day 4 (250 coins and a wooden box) is next
  g.OpenDailyLogin("2026-03-11T09:00:00Z");
  ASSERT_EQ(g.Offered(), 3);
  g.t.StepSeconds(1.2);  // a video is ready
  ASSERT_TRUE(g.Click("WatchVideoButton", 2));
  g.t.StepSeconds(2.5);  // watched to its end
  EXPECT_EQ(GameConstants::coins, g.coins + 500);
  const std::vector<RewardData> queued = GameConstants::RewardData.Get();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].RewardType(), ERewardType::WoddenMysteryBox);
  g.t.StepSeconds(1);
  EXPECT_TRUE(g.Loaded("Reward"));
  EXPECT_FALSE(g.Loaded("DailyLogin"));
  EXPECT_EQ(GameConstants::someSceneToTheReward.Get(), "Garage");
  EXPECT_NE(GameConstants::currentScene.Get(), GameConstants::AllScreens::DAILYLOGIN);
  // The reward screen opens the boxes, paying what they draw; the same video success reported late,
  // a second time, pays nothing more.
  const int coinsBefore = GameConstants::coins;
  const size_t pending = GameConstants::RewardData.Get().size();
  AdsManager::instance->ADSuccess();
  EXPECT_EQ(GameConstants::coins, coinsBefore);
  EXPECT_EQ(GameConstants::RewardData.Get().size(), pending);
  EXPECT_EQ(g.Saved("lastSavedDateTime"), "2026-03-12T00:00:00Z");
}

TEST_F(DailyLoginTest, AClaimWhileTheVideoPlaysPaysOnceAndTheVideoAddsNothing) {
  g.OpenDailyLogin();
  g.t.StepSeconds(1.2);
  ASSERT_TRUE(g.Click("WatchVideoButton"));
  ASSERT_TRUE(g.Click("ClaimButton"));
  g.t.StepSeconds(2.5);  // the video ends after the claim
  EXPECT_EQ(GameConstants::coins, g.coins + 100);
}

TEST_F(DailyLoginTest, TheCountdownReachingMidnightOffersTheNextDay) {
  g.OpenDailyLogin("2026-03-10T23:59:59Z");
  ASSERT_TRUE(g.Click("ClaimButton"));
  g.t.Step(2);
  EXPECT_EQ(g.Offered(), -1) << "claimed: the countdown runs";
  g.t.StepSeconds(1.2);
  EXPECT_EQ(g.Offered(), 1);
  g.t.StepSeconds(3);
  EXPECT_TRUE(g.Loaded("DailyLogin")) << "the new day waits for its claim";
  ASSERT_TRUE(g.Click("ClaimButton"));
  EXPECT_EQ(GameConstants::coins, g.coins + 100);
  EXPECT_EQ(GameConstants::gems, g.gems + 5);
  EXPECT_EQ(g.Saved("lastSavedDateTime"), "2026-03-12T00:00:00Z");
}

TEST_F(DailyLoginTest, WithoutNetworkTheScreenClosesAndTheGarageAndBackdropStay) {
  std::vector<bool> garageShown;
  g.server->online = false;
  g.StartInGarage();
  const int coins = GameConstants::coins;
  // Stands in for the garage, which listens to its canvas toggle.
  GarageCanvas::Toggle.Subscribe(g.Find("Garage"), [&](bool shown) { garageShown.push_back(shown); });
  g.Open("DailyLogin");
  g.t.Step(3);
  EXPECT_FALSE(g.Loaded("DailyLogin"));
  EXPECT_TRUE(g.Loaded("Garage"));
  EXPECT_TRUE(g.Loaded("BG"));
  EXPECT_EQ(garageShown, std::vector<bool>{true});
  EXPECT_EQ(GameConstants::coins, coins);
}

}  // namespace
