/*
 * Wins a level through the wave system with chosen gains, then checks the win screen's stars and
 * texts, the coins and gems credited, the doubling video and the way on to the next level. Win()
 * fills in the level's results and notes the saved totals before the screen opens, so later
 * balances are compared with coinsBefore and gemsBefore. The tests step the world between actions,
 * because buttons pop in, videos play and levels load over time.
 */
#include "screens/level_end/ui_win.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/enemy_wave_system.h"
#include "core/saves/game_constants.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "screens/level_screens_fixture.h"

namespace {

using screens_test::LevelScreens;
using Screen = GameConstants::AllScreens;

class WinTest : public LevelScreens {
 protected:
  // Keeps the default networks, unlike the lose tests, because the doubling tests need a video
  // that can play.
  explicit WinTest(int chapter = 1, int levelNumber = 1) : LevelScreens({}, chapter, levelNumber) {}
  UIWin& win() { return *hub().WinUI(); }
  // The level won as the wave controller wins it, with these gains and score.
  void Win(int coins, int gems, int score = 50, int maximum = 100) {
    level().coinsCollected = coins;
    level().gemsCollected = gems;
    level().score = score;
    level().maxPossibleScore = maximum;
    // The totals have to be read before ShowWin: the screen credits the gains as it opens, so a
    // later reading would already contain them.
    coinsBefore = GameConstants::coins;
    gemsBefore = GameConstants::gems;
    EnemyWaveSystem::ins->ShowWin();
  }
  int StarsShown() {
    int shown = 0;
    for (const auto& star : win().starsGameObject) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
  static std::string Text(const engine::Handle<engine::UiText>& text) { return text->text(); }
  bool AdButtonTakesPresses() {
    return win().adButtonGameObject->GetComponent<engine::Button>()->interactable();
  }

  int coinsBefore = 0, gemsBefore = 0;
};

TEST_F(WinTest, TheScreenShowsTheSavedStarsAndScoreAndCreditsTheGainsOnceWhenItOpens) {
  Win(7, 2);
  ASSERT_TRUE(win().gameObject().activeInHierarchy());
  EXPECT_EQ(GameConstants::currentScene.Get(), Screen::GAMEWON);
  // Half of the maximum, 50 of 100, earns two stars.
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_EQ(Text(win().scoreTextElement), "50");
  EXPECT_EQ(Text(win().levelCoinTextElement), "7");
  EXPECT_EQ(Text(win().levelGemsTextElement), "2");
  EXPECT_EQ(Text(win().coinTextElement1), std::to_string(coinsBefore)) << "the totals before the win";
  // Credited at once, by the screen itself, with no icon having flown.
  EXPECT_EQ(GameConstants::coins, coinsBefore + 7);
  EXPECT_EQ(GameConstants::gems, gemsBefore + 2);
  EXPECT_EQ(win().delayTime, 1);
  // Runs on for three seconds to catch a second credit made late, after the one at opening.
  t.StepSeconds(3);
  EXPECT_EQ(GameConstants::coins, coinsBefore + 7);
  EXPECT_EQ(GameConstants::gems, gemsBefore + 2);
  EXPECT_FALSE(hub().GameUI()->gameObject().activeSelf()) << "the HUD makes way for the screen";
}

TEST_F(WinTest, TheDoubleRewardVideoPaysOnceAndTheButtonThenTakesNoPresses) {
  Win(10, 3);
  t.StepSeconds(0.5);  // the button has popped in
  ASSERT_TRUE(AdButtonTakesPresses());
  Click(win().adButtonGameObject);
  // The second click must not buy a second payment: 10 coins and 3 gems become 20 and 6, not 30
  // and 9.
  Click(win().adButtonGameObject);
  t.StepSeconds(2.5);
  EXPECT_TRUE(win().rewardDoubled());
  EXPECT_EQ(Text(win().levelCoinTextElement), "20");
  EXPECT_EQ(Text(win().levelGemsTextElement), "6");
  // Opening the screen credited 10 and the video adds another 10, so the balance ends 20 above the
  // start.
  EXPECT_EQ(GameConstants::coins, coinsBefore + 20);
  EXPECT_EQ(GameConstants::gems, gemsBefore + 6);
  EXPECT_FALSE(AdButtonTakesPresses());
  Click(win().adButtonGameObject);
  // This video starts through the router, not through the win screen's button, so its success must
  // leave the balance alone.
  router->showRewardedAdVideo();  // a video another screen might show
  t.StepSeconds(2.5);
  EXPECT_EQ(GameConstants::coins, coinsBefore + 20);
  EXPECT_EQ(GameConstants::gems, gemsBefore + 6);
}

TEST_F(WinTest, AVideoThatEndsAfterThePlayerLeftPaysNothing) {
  Win(10, 3);
  t.StepSeconds(0.5);
  Click(win().adButtonGameObject);
  // Leaves right after starting the video, so its success arrives once the screen has been left.
  // Only the opening credit of 10 coins and 3 gems may remain.
  Click(win().chapterButtonGameObject);
  EXPECT_EQ(GameConstants::currentScene.Get(), Screen::NONE);
  t.StepSeconds(2.5);  // the video ends while the chapter select loads
  EXPECT_EQ(GameConstants::coins, coinsBefore + 10);
  EXPECT_EQ(GameConstants::gems, gemsBefore + 3);
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("ChapterSelect").valid());
}

TEST_F(WinTest, NextLeadsToTheLevelTheWinUnlockedAfterTheGainsWait) {
  Win(5, 0);
  t.StepSeconds(0.5);
  Click(win().nextButtonGameObject);
  // Stays under the one-second wait that follows the press, so level 1 must still be the current
  // one.
  t.StepSeconds(0.8);
  EXPECT_EQ(level().thisLevelNumber, 1) << "the gains are shown for a second first";
  for (int frame = 0; frame < 300 && level().thisLevelNumber == 1; ++frame) t.Step();
  EXPECT_EQ(level().thisChapterNumber, 1);
  EXPECT_EQ(level().thisLevelNumber, 2);
  // The last played level is the one just won, 1, although level 2 is now running.
  EXPECT_EQ(GameConstants::lastPlayedLevel.Get(), 1);
}

// The keyboard reaches the screen as the mouse does; a success that no press of the video button asked
// for pays nothing.
TEST_F(WinTest, EnterTakesTheNextLevelAndAVideoNobodyAskedForPaysNothing) {
  Win(0, 0);
  t.StepSeconds(0.5);
  // Calls the success handler directly, without a press that asked for a video, to show that the
  // report alone does not double the gains.
  win().OnAdSucessful();  // no video was asked for: nothing is paid
  EXPECT_FALSE(win().rewardDoubled());
  PressKey(engine::Key::Enter);
  EXPECT_TRUE(win().buttonClicked);
  // Once the player has chosen to go on, the video button is closed too, so no doubling can start
  // on the way out.
  EXPECT_FALSE(AdButtonTakesPresses());
  for (int frame = 0; frame < 300 && level().thisLevelNumber == 1; ++frame) t.Step();
  EXPECT_EQ(level().thisLevelNumber, 2);
}

class TutorialWinTest : public WinTest {
 protected:
  // Chapter 0 is the tutorial, and level 3 is its last.
  TutorialWinTest() : WinTest(0, 3) {}
};

TEST_F(TutorialWinTest, TheTutorialsLastLevelShowsTheBadgeOffersNoVideoAndOpensChapterOne) {
  Win(4, 0);
  t.StepSeconds(0.5);
  EXPECT_TRUE(win().tutorialGameObject->activeSelf());
  EXPECT_FALSE(win().starGameObject->activeSelf());
  EXPECT_FALSE(AdButtonTakesPresses());
  // The half second for popping in has passed, so a scale of 0 means that the button stays hidden,
  // not that it is still growing.
  EXPECT_EQ(win().adButtonGameObject->transform().localScale().x, 0);
  // The chapter has moved from 0 to 1 with the win itself; no button has been pressed here.
  EXPECT_EQ(GameConstants::CurrentChapter, 1);
}

}  // namespace
