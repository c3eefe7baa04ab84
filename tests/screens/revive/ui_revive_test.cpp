/*
 * Kills the hero and follows the revive screen to one of its two ends: a paid video brings the
 * hero back, while a countdown that runs out leads to the lose screen and one counted loss. The
 * countdown is read from the slider, and the tests check what holds it (a playing video, the open
 * store) and what does not. The offer appears only some time after the death, so each test steps
 * the world before looking at a screen. Separate fixtures choose whether videos exist and whether
 * they pay.
 */
#include "screens/revive/ui_revive.h"

#include <gtest/gtest.h>

#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "screens/level_end/ui_lose.h"
#include "screens/level_screens_fixture.h"

namespace {

using screens_test::LevelScreens;
using Screen = GameConstants::AllScreens;

class ReviveTest : public LevelScreens {
 protected:
  UIRevive& revive() { return *hub().ReviveUI(); }
  bool Open(const engine::Component* screen) { return screen->gameObject().activeInHierarchy(); }
  int LoseCount() { return GameConstants::GetLevelLoseCount(1, 1); }
  float CountdownLeft() { return revive().reviveSlider->value(); }
  // Waits out the delay between the death and the screen that follows. That screen may be the
  // revive or the lose screen, so callers check which one came up.
  void DieAndWaitForTheScreen() {
    KillHero();
    t.StepSeconds(1.5);
  }
};

TEST_F(ReviveTest, AVideoRevivesTheHeroOnceAndTheNextDeathGoesStraightToTheLoseScreen) {
  DieAndWaitForTheScreen();
  ASSERT_TRUE(Open(&revive()));
  EXPECT_EQ(GameConstants::currentScene.Get(), Screen::REVIVE);
  EXPECT_FALSE(revive().spendGemsButtonGameObject->activeSelf());
  Click(revive().watchAdButtonGameObject);
  t.StepSeconds(2.5);  // the video plays to its end
  // The revive is counted as soon as the video pays, while time is still stopped and before the
  // hero is up again.
  EXPECT_EQ(level().reviveCount, 1);
  EXPECT_FALSE(Open(&revive()));
  EXPECT_EQ(GameConstants::currentScene.Get(), Screen::NONE);
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "held for the resume countdown";
  // The time scale is 0 here, so the resume countdown has to run on unscaled time; on game time it
  // would never end.
  t.StepSeconds(4);  // the three-second countdown, then the hero rises
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  ASSERT_NE(hero(), nullptr);
  EXPECT_FALSE(hero()->IsDead());
  EXPECT_FALSE(level().gameOver);
  EXPECT_EQ(LoseCount(), 0);

  // With reviveCount already at 1, this death gets no offer although videos are still available.
  DieAndWaitForTheScreen();
  EXPECT_FALSE(Open(&revive()));
  EXPECT_TRUE(Open(hub().LoseUI()));
  EXPECT_TRUE(level().gameOver);
  EXPECT_EQ(LoseCount(), 1) << "the final loss is counted once";
}

TEST_F(ReviveTest, TheCountdownRunsOutIntoTheLoseScreenAndALateVideoPaysNothing) {
  DieAndWaitForTheScreen();
  ASSERT_TRUE(Open(&revive()));
  t.StepSeconds(2.5);
  // A five-second countdown has 5 - 2.5 = 2.5 left. The tolerance allows for the part of it that
  // ran while the helper was still waiting for the screen.
  EXPECT_NEAR(CountdownLeft(), 2.5f, 0.2f);
  // Brings the total to 5.2 s, just beyond the full countdown.
  t.StepSeconds(2.7);
  EXPECT_FALSE(Open(&revive()));
  EXPECT_TRUE(Open(hub().LoseUI()));
  EXPECT_EQ(LoseCount(), 1);
  EXPECT_EQ(GameConstants::currentScene.Get(), Screen::NONE);
  // Calls the success handler directly, as a video ending after the loss would; the second stepped
  // next gives a wrong revive time to show itself.
  revive().OnAdSucessfull();
  t.StepSeconds(1);
  EXPECT_EQ(level().reviveCount, 0);
  EXPECT_TRUE(hero()->IsDead());
  EXPECT_FALSE(Open(&revive()));
}

TEST_F(ReviveTest, TheCountdownRunsOnWhenTheVideoStartsNothing) {
  DieAndWaitForTheScreen();
  ASSERT_TRUE(Open(&revive()));
  // A second show while one is on screen starts nothing: the countdown does not wait for it.
  ASSERT_TRUE(router->showRewardedAdVideo());
  Click(revive().watchAdButtonGameObject);
  const float before = CountdownLeft();
  t.StepSeconds(1);
  // A running countdown loses about 1 in this second and a held one loses nothing, so 0.8 tells
  // them apart with room for frame steps.
  EXPECT_LT(CountdownLeft(), before - 0.8f);
  EXPECT_TRUE(revive().waiting());
}

TEST_F(ReviveTest, TheCountdownStandsStillWhileTheStoreIsOpenAndRunsOnWhenItCloses) {
  DieAndWaitForTheScreen();
  ASSERT_TRUE(Open(&revive()));
  engine::GameObject* gems = nullptr;
  for (auto* button : revive().gameObject().GetComponentsInChildren<engine::Button>())
    if (button->gameObject().name == "Gems") gems = &button->gameObject();
  Click(gems);
  ASSERT_TRUE(engine::SceneManager::GetSceneByName("Store").valid());
  EXPECT_EQ(GameConstants::storeType.Get(), "gems");
  EXPECT_EQ(GameConstants::someSceneToTheStore.Get(), "revive");
  EXPECT_FALSE(hub().gameObject().activeSelf());
  const float held = CountdownLeft();
  // Six seconds is more than the whole countdown, so if it were not held the level would be lost
  // by now.
  t.StepSeconds(6);
  EXPECT_FLOAT_EQ(CountdownLeft(), held) << "no loss counted while the player is in the store";
  EXPECT_FALSE(level().gameOver);
  engine::SceneManager::UnloadScene("Store");
  t.StepSeconds(1);
  EXPECT_TRUE(Open(&revive()));
  EXPECT_NEAR(CountdownLeft(), held - 1, 0.15f);
  // About held - 1 is left, so stepping by held runs the countdown out with roughly a second to
  // spare.
  t.StepSeconds(held);
  EXPECT_TRUE(Open(hub().LoseUI()));
}

TEST_F(ReviveTest, AnEmptyPriceListOffersTheFallbackPrice) {
  // Cleared before the death, so the list is already empty when the screen opens and works out its
  // price.
  revive().spendGemData.clear();
  DieAndWaitForTheScreen();
  ASSERT_TRUE(Open(&revive()));
  EXPECT_EQ(revive().spendGem, UIRevive::kFallbackPrice);
  EXPECT_EQ(revive().spendGemsButtonTextElement->text(), std::to_string(UIRevive::kFallbackPrice));
}

class ReviveSkippedVideoTest : public LevelScreens {
 protected:
  ReviveSkippedVideoTest() : LevelScreens({true, true, true, engine::VideoResult::Skipped}) {}
};

TEST_F(ReviveSkippedVideoTest, TheCountdownStandsStillWhileTheVideoPlaysAndRunsOnWhenItEndsWithoutPaying) {
  KillHero();
  t.StepSeconds(1.5);
  UIRevive& revive = *hub().ReviveUI();
  ASSERT_TRUE(revive.gameObject().activeInHierarchy());
  Click(revive.watchAdButtonGameObject);
  // Read after the click, so this is the value at which the video stopped the countdown.
  const float held = revive.reviveSlider->value();
  t.StepSeconds(0.5);
  EXPECT_NEAR(revive.reviveSlider->value(), held, 0.05f) << "held while the video plays";
  t.StepSeconds(2);
  EXPECT_LT(revive.reviveSlider->value(), held - 0.5f) << "runs on once the skipped video closed";
  EXPECT_EQ(level().reviveCount, 0);
  t.StepSeconds(5);
  EXPECT_TRUE(hub().LoseUI()->gameObject().activeInHierarchy());
}

class ReviveWithoutVideoTest : public LevelScreens {
 protected:
  ReviveWithoutVideoTest() : LevelScreens({false, false, false}) {}
};

TEST_F(ReviveWithoutVideoTest, WithNoVideoReadyADeathOpensTheLoseScreenAndCountsTheLossOnce) {
  KillHero();
  t.StepSeconds(1.5);
  EXPECT_FALSE(hub().ReviveUI()->gameObject().activeInHierarchy());
  EXPECT_TRUE(hub().LoseUI()->gameObject().activeInHierarchy());
  EXPECT_TRUE(level().gameOver);
  EXPECT_EQ(GameConstants::GetLevelLoseCount(1, 1), 1);
  // Extra time on the lose screen, in which a second count of the same death would appear.
  t.StepSeconds(3);
  EXPECT_EQ(GameConstants::GetLevelLoseCount(1, 1), 1);
}

}  // namespace
