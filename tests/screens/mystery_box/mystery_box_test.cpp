/*
 * Runs the mystery box screen and its badge in the garage against a test time server and a saved
 * due moment. It covers the countdown, the hour that a video takes off, the giving of a due box
 * and the behaviour offline. The due text is saved before the game boots, and the screen is then
 * opened from the garage by its button. Waits are measured from the server's clock, with
 * tolerances for the time spent stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/online/ads_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "screens/mystery_box/ui_mystery_box_handler.h"
#include "screens/mystery_box/ui_mystery_notification.h"
#include "screens/overlay_game.h"

namespace {

using screens_testing::OverlayGame;
// The due moments in the tests are read against this start: 13:05:09 is a wait of 3:05:09, while
// 09:00 has already passed.
constexpr const char* kNow = "2026-03-10T10:00:00Z";
constexpr const char* kDueKey = "mysteryBoxAppearTime";

class MysteryBoxTest : public testing::Test {
 protected:
  MysteryBoxTest() : g(kNow) {}
  // The garage, then the mystery box opened over it by its button.
  void OpenWithDue(const char* due) {
    // Both saves are written before StartInGarage boots the game, so the start-up finds them as if
    // left by an earlier launch.
    g.t.store().SetString(kDueKey, due);
    g.t.store().SetInt("UpdatedMysteryBoxTime", 1);
    g.StartInGarage();
    ASSERT_TRUE(g.Click("MysteryBoxButton"));
    g.t.Step(4);
  }
  static UIMysteryBoxHandler* Screen() { return engine::World::Current().FindObjectOfType<UIMysteryBoxHandler>(); }
  std::string Timer() const { return Screen()->timerObject->text(); }
  bool SpeedUpTakesPresses() const { return Screen()->speedUpButtonElement->interactable(); }
  // The box was given: queued, the reward screen open in place of the garage and this screen.
  void ExpectBoxGiven() {
    const std::vector<RewardData> queued = GameConstants::RewardData.Get();
    // Exactly one entry is expected, so a box given twice, for example after a double click, fails
    // here.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].RewardType(), ERewardType::WoddenMysteryBox);
    EXPECT_TRUE(GameConstants::showButtons.Get()) << "the reward screen offers the double";
    EXPECT_EQ(GameConstants::someSceneToTheReward.Get(), "Garage");
    EXPECT_EQ(GameConstants::currentScene.Get(), GameConstants::AllScreens::NONE);
    g.t.StepSeconds(1);
    EXPECT_TRUE(g.Loaded("Reward"));
    EXPECT_FALSE(g.Loaded("MysteryBox"));
    EXPECT_FALSE(g.Loaded("Garage"));
    // The one second stepped above has already come off the 14400, which the tolerance of 3
    // absorbs.
    EXPECT_NEAR(g.SecondsUntilSaved(kDueKey), 4 * 3600, 3) << "the next box is due 4 hours after this one";
  }

  OverlayGame g;
};

TEST_F(MysteryBoxTest, TheCountdownShowsHoursWithOneDigitAndBackReturnsToTheGarage) {
  OpenWithDue("2026-03-10T13:05:09Z");
  ASSERT_TRUE(g.Shown("Timer"));
  // The seconds are left out because time passes while the garage and the screen open. The 9
  // seconds in the due moment keep that from changing the minute.
  EXPECT_EQ(Timer().substr(0, 5), "3:05:") << Timer();
  EXPECT_TRUE(SpeedUpTakesPresses());
  EXPECT_FALSE(g.Shown("NoNetwork"));
  ASSERT_TRUE(g.Click("MysteryBoxBack"));
  g.t.Step(2);
  EXPECT_FALSE(g.Loaded("MysteryBox"));
  EXPECT_TRUE(g.Loaded("Garage"));
  EXPECT_TRUE(GameConstants::RewardData.Get().empty());
}

TEST_F(MysteryBoxTest, AWatchedVideoBringsTheBoxAnHourCloserAndADueBoxIsGivenAtOnce) {
  OpenWithDue("2026-03-10T10:10:00Z");
  g.t.StepSeconds(1.2);  // a video is ready
  // Two clicks in one frame must still lead to one video and one box.
  ASSERT_TRUE(g.Click("SpeedUpButton", 2));
  g.t.StepSeconds(2.5);  // watched: due 50 minutes ago, given on the next frame
  ExpectBoxGiven();
}

TEST_F(MysteryBoxTest, OneVideoBringsTheBoxOneHourCloserHoweverOftenItsSuccessIsReported) {
  OpenWithDue("2026-03-10T11:10:00Z");
  g.t.StepSeconds(1.2);
  ASSERT_TRUE(g.Click("SpeedUpButton", 2));
  g.t.StepSeconds(2.5);
  const double left = g.SecondsUntilSaved(kDueKey);
  // The tolerance of 20 seconds covers the time that booting, waiting and watching take off the
  // 600.
  EXPECT_NEAR(left, 10 * 60, 20) << "an hour off the 70 minutes left";
  AdsManager::instance->ADSuccess();  // the same success reported again, late
  g.t.Step();
  // A second deduction would take 60 minutes from the remaining 10 and make the box due, so an
  // unchanged wait and a screen still open show that the late report was ignored.
  EXPECT_NEAR(g.SecondsUntilSaved(kDueKey), left, 1);
  EXPECT_TRUE(g.Loaded("MysteryBox"));
  EXPECT_EQ(Timer().substr(0, 3), "0:0") << Timer();
}

TEST_F(MysteryBoxTest, ABoxAlreadyDueIsGivenWithoutATap) {
  OpenWithDue("2026-03-10T09:00:00Z");
  ExpectBoxGiven();
}

TEST_F(MysteryBoxTest, ADueMomentSavedInAnotherLocalesFormStartsAFreshWait) {
  // Read as a date, this text would be an hour in the past and the box would be given at once. The
  // empty reward list below shows that a new four-hour wait began instead.
  OpenWithDue("3/10/2026 9:00:00 AM");
  EXPECT_EQ(Timer().substr(0, 4), "3:59") << Timer();
  EXPECT_NEAR(g.SecondsUntilSaved(kDueKey), 4 * 3600, 3);
  EXPECT_TRUE(GameConstants::RewardData.Get().empty());
}

TEST_F(MysteryBoxTest, OfflineItShowsTheGreyLookUntilARetryReachesTheServer) {
  // Goes offline before the boot, so no earlier answer from the server can supply the time.
  g.server->online = false;
  OpenWithDue("2026-03-10T12:00:00Z");
  EXPECT_TRUE(g.Loaded("MysteryBox")) << "the screen stays with its offline look";
  EXPECT_TRUE(g.Loaded("Garage"));
  EXPECT_TRUE(g.Loaded("BG"));
  EXPECT_TRUE(g.Shown("NoNetwork"));
  EXPECT_TRUE(g.Shown("Grey"));
  EXPECT_FALSE(g.Shown("Green"));
  EXPECT_FALSE(g.Shown("Timer"));
  EXPECT_FALSE(SpeedUpTakesPresses());
  g.server->online = true;
  g.t.StepSeconds(5.5);  // the retry
  EXPECT_FALSE(g.Shown("NoNetwork"));
  EXPECT_TRUE(g.Shown("Green"));
  EXPECT_TRUE(SpeedUpTakesPresses());
  // Two hours were left at the start, and the seconds spent since then bring the display just
  // under them.
  EXPECT_EQ(Timer().substr(0, 4), "1:59") << Timer();
}

// Reuses the box fixture but stays in the garage, so the badge is tested without the screen being
// opened.
class MysteryBadgeTest : public MysteryBoxTest {
 protected:
  UIMysteryNotification* Badge() { return g.Find("MysteryBoxButton")->GetComponent<UIMysteryNotification>(); }
  void StartWithDue(const char* due) {
    g.t.store().SetString(kDueKey, due);
    g.t.store().SetInt("UpdatedMysteryBoxTime", 1);
    g.StartInGarage();
  }
};

TEST_F(MysteryBadgeTest, TheBadgeAsksOnceAndShowsTheMarkWhenTheBoxFallsDue) {
  StartWithDue("2026-03-10T10:00:20Z");
  // Counted after the start-up, so the comparison at the end covers only requests made while the
  // garage stays open.
  const int asked = g.server->requests();
  // Even with the start-up's few seconds added, this stops short of the 20 seconds to the due
  // moment; the 12 seconds below go past it.
  g.t.StepSeconds(10);
  EXPECT_FALSE(g.Shown("exclamation"));
  g.t.StepSeconds(12);  // the due moment passes while the garage stays open
  EXPECT_TRUE(g.Shown("exclamation"));
  EXPECT_TRUE(Badge()->due());
  EXPECT_EQ(g.server->requests(), asked) << "counted on its own, no further request";
}

TEST_F(MysteryBadgeTest, OfflineTheBadgeRetriesEveryFiveSecondsAndStaysWithoutAMark) {
  g.server->online = false;
  StartWithDue("2026-03-10T09:00:00Z");
  const int asked = g.server->requests();
  g.t.StepSeconds(10.2);
  // Retries at 5 and 10 seconds fall within the 10.2 stepped, which makes two.
  EXPECT_EQ(g.server->requests(), asked + 2);
  // The box has been due for an hour, but without the server's time the badge may not say so.
  EXPECT_FALSE(g.Shown("exclamation"));
  g.server->online = true;
  // Six seconds are enough to include the next five-second retry.
  g.t.StepSeconds(6);
  EXPECT_TRUE(g.Shown("exclamation"));
  EXPECT_TRUE(g.Find("MysteryBoxButton")->GetComponent<engine::Button>()->interactable());
}

}  // namespace
