/*
 * Kills the hero in a loaded level and checks what the lose screen offers: the message, the
 * visible buttons and the saved loss count. The fixture's constructor has already booted the game
 * and let the level settle, so a test only acts, steps the world and reads the screen.
 */
#include "screens/level_end/ui_lose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/saves/game_constants.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/level_screens_fixture.h"

namespace {

using screens_test::LevelScreens;

// No video is ready, so every death goes to the lose screen.
class LoseTest : public LevelScreens {
 protected:
  LoseTest() : LevelScreens({false, false, false}) {}
  UILose& lose() { return *hub().LoseUI(); }
  // Compares the localization term rather than the displayed text, so the result does not hang on
  // the language in use.
  std::string MessageTerm() { return hub().loseMessageText->GetComponent<engine::LocalizedText>()->term(); }
};

TEST_F(LoseTest, TheSecondCountedLossShowsTheUpgradeHintAndTheCountStartsAgain) {
  KillHero();
  t.StepSeconds(1.5);
  ASSERT_TRUE(lose().gameObject().activeInHierarchy());
  EXPECT_EQ(GameConstants::GetLevelLoseCount(1, 1), 1);
  EXPECT_NE(MessageTerm(), UIManager::kUpgradeHintTerm);
  for (const auto* button : {&lose().mainMenuButtonGameObject, &lose().upgradeButtonGameObject})
    EXPECT_TRUE((*button)->activeSelf());

  Click(lose().retryButtonGameObject);
  // Gives up after 300 frames, so a retry that never restarts play fails the next assertion
  // instead of hanging the run.
  for (int frame = 0; frame < 300 && level().gameOver; ++frame) t.Step();
  ASSERT_FALSE(level().gameOver) << "the retry plays the level again";
  EXPECT_EQ(level().thisLevelNumber, 1);
  // The reloaded level needs the same settling time as the first one, whose panel starts play
  // after about 1.7 seconds.
  t.StepSeconds(2.5);
  KillHero();
  t.StepSeconds(1.5);
  ASSERT_TRUE(lose().gameObject().activeInHierarchy());
  EXPECT_EQ(MessageTerm(), UIManager::kUpgradeHintTerm);
  // The first loss left 1; the second brings the hint and puts the count back to 0 instead of
  // leaving 2.
  EXPECT_EQ(GameConstants::GetLevelLoseCount(1, 1), 0);
  engine::GameObject* upgrade = lose().upgradeButtonGameObject.Get();
  EXPECT_EQ(upgrade->GetComponent<engine::UiImage>()->pictureName(), hub().green);
  EXPECT_EQ(lose().retryButtonGameObject->GetComponent<engine::UiImage>()->pictureName(), hub().orange);
  t.StepSeconds(0.5);  // the buttons have popped in
  float largest = 0;
  // Keeps the peak of 45 frames, because one reading could catch the bounce at its low point.
  for (int frame = 0; frame < 45; ++frame, t.Step())
    largest = std::max(largest, upgrade->transform().localScale().x);
  EXPECT_GT(largest, 1.05f) << "the upgrade button bounces";
}

class TutorialLoseTest : public LevelScreens {
 protected:
  TutorialLoseTest() : LevelScreens({false, false, false}, 0, 2) {}
};

TEST_F(TutorialLoseTest, InTheTutorialChapterTheLoseScreenOffersTheRetryAlone) {
  KillHero();
  t.StepSeconds(1.5);
  UILose& lose = *hub().LoseUI();
  ASSERT_TRUE(lose.gameObject().activeInHierarchy());
  EXPECT_FALSE(lose.mainMenuButtonGameObject->activeSelf());
  EXPECT_FALSE(lose.upgradeButtonGameObject->activeSelf());
  EXPECT_TRUE(lose.retryButtonGameObject->activeSelf());
}

}  // namespace
