/*
 * Tests the windowed panel that plays a rewarded video, driven through the ads router as in the
 * game. The fixture installs the presenter, waits for an ad, freezes game time and starts the
 * video, so each test begins with the panel open. From there the video either runs out, which pays
 * the waiting revive screen through w.paid, or is closed early, which pays nothing. Both ways
 * remove the panel.
 */
#include "core/online/windowed_video_presenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ads_test_support.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

using ads_test::AdsWorld;
using GC = GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The router over the first network alone, shown in the windowed panel, with the revive screen waiting.
class WindowedVideoTest : public testing::Test {
 protected:
  WindowedVideoTest() {
    auto presenter = std::make_unique<WindowedVideoPresenter>();
    // Kept before the presenter is moved into the ads world, as the tests need to look inside the
    // panel later.
    panel = presenter.get();
    w.Install({true, false, false}, std::move(presenter));
    router = w.MakeRouter();
    w.MakeScreen(AdsManager::RewardTarget::Revive, "revive");
    GC::currentScene = GC::AllScreens::REVIVE;
    // Gives the ad time to load before the video is asked for; the last test leaves the same 1.5 s
    // after its own request.
    w.t.StepSeconds(1.5);
    engine::Time::SetTimeScale(0);  // the game is paused behind the video
    router->showRewardedAdVideo();
    w.t.Step();
  }
  std::string Countdown() const { return panel->countdownText()->text(); }

  AdsWorld w;
  // Declared after w because its initializer installs the UI system into w's world.
  engine::UiSystem& ui = engine::UiSystem::Install(w.t.world());
  WindowedVideoPresenter* panel = nullptr;
  AdsManager* router = nullptr;
};

TEST_F(WindowedVideoTest, ThePanelCountsDownOnRealTimeWhilePausedAndPaysAtTheEnd) {
  ASSERT_NE(panel->panel(), nullptr);
  auto* canvas = panel->panel()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(w.t.world().FindObjectsOfType<engine::Canvas>().back(), canvas);
  EXPECT_GT(canvas->sortOrder, 100) << "over every screen";
  // The text shows the seconds left, rounded up. After 1.2 s of a two-second video about 0.8 s
  // remain, shown as 1, and after 2.2 s in all it has ended and paid.
  EXPECT_EQ(Countdown(), "2");
  // Exact comparison works at the end because a time scale of 0 adds nothing to the game time.
  const double gameTime = w.t.world().clock().gameTime;
  w.t.StepSeconds(1.2);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_THAT(w.paid, IsEmpty());
  w.t.StepSeconds(1.0);
  EXPECT_THAT(w.paid, ElementsAre("revive"));
  EXPECT_EQ(panel->panel(), nullptr);
  EXPECT_TRUE(w.t.world().FindObjectsOfType<engine::Canvas>().empty()) << "the panel is gone";
  EXPECT_EQ(w.t.world().clock().gameTime, gameTime);
}

TEST_F(WindowedVideoTest, ClickingCloseEndsTheVideoAsSkippedWithoutReward) {
  engine::Button* close = panel->closeButton();
  ASSERT_NE(close, nullptr);
  const engine::Rect onScreen = ui.ScreenRect(*close->GetComponent<engine::RectTransform>());
  const engine::Vector2 centre{onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2};
  // Proves that nothing lies over the button, so the pointer events below reach it as a real click
  // would.
  EXPECT_EQ(ui.Raycast(centre), &close->gameObject());
  ui.HandlePointer({0, engine::PointerPhase::Down, centre});
  ui.HandlePointer({0, engine::PointerPhase::Up, centre});
  EXPECT_FALSE(panel->playing());
  // Waits longer than the whole video, so a reward paid late would still be caught.
  w.t.StepSeconds(3);
  EXPECT_THAT(w.paid, IsEmpty());
  EXPECT_EQ(panel->panel(), nullptr);
  EXPECT_EQ(GC::currentScene.Get(), GC::AllScreens::REVIVE);

  router->RequestRewardedAd();
  w.t.StepSeconds(1.5);
  router->showRewardedAdVideo();
  w.t.Step();
  EXPECT_NE(panel->panel(), nullptr) << "the next video opens a new panel";
}

}  // namespace
