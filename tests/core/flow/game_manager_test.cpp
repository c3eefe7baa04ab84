/*
 * Drives a GameManager inside a throwaway TestWorld and checks what winning, losing and live
 * scoring leave behind in the GameConstants values. MakeLevel builds a controller for a chosen
 * chapter and level; a test then sets its score fields, calls WinLevel, LoseLevel or
 * CalculateRealtimeScore directly and reads back stars, unlocks and counters. Those saved values
 * belong to the world rather than to the controller, so a second controller made in the same world
 * sees what the first one stored.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/score_manager.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/world.h"
#include "support/test_world.h"

using GC = GameConstants;
using testing_support::TestWorld;

namespace {

class GameManagerTest : public testing::Test {
 protected:
  GameManager* MakeLevel(int chapter, int level) {
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->thisChapterNumber = chapter;
    gm->thisLevelNumber = level;
    gm->chapterToUnlockOnWin = chapter;
    gm->levelToUnlockOnWin = level + 1;
    return gm;
  }
  TestWorld t;
};

TEST_F(GameManagerTest, CreationSetsTheInstancesAndStartAppliesTheDifficulty) {
  GC::LevelType = ELevelType::HARD;
  GameManager* gm = MakeLevel(1, 1);
  // Both instances are expected before any step has run, so they are set while the component is
  // being added; the health multiplier needs the step below, which runs Start.
  EXPECT_EQ(GameManager::instance.Get(), gm);
  EXPECT_NE(ScoreManager::instance.Get(), nullptr);
  t.Step();
  EXPECT_EQ(GC::curHealthMultiplier.Get(), 4);
}

TEST_F(GameManagerTest, LevelStartPlaysTheInLevelMusicAndAWinOrLossResetsItsSpeed) {
  // SetService returns the device under its base type; the downcast is valid because a
  // RecordingAudio was just passed in.
  auto& audio = static_cast<engine::RecordingAudio&>(
      t.world().SetService<engine::AudioDevice>(std::make_unique<engine::RecordingAudio>()));
  engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  GameManager* gm = MakeLevel(1, 1);
  t.Step();
  EXPECT_EQ(audio.music(), "inGameMusic");
  // A speed other than 1 is set first, since the final check would otherwise pass even if WinLevel
  // left the speed alone.
  audio.SetMusicSpeed(1.3f);
  gm->WinLevel();
  EXPECT_FLOAT_EQ(audio.musicSpeed(), 1.0f);
}

TEST_F(GameManagerTest, WinStoresStarsAtTheExactThresholds) {
  struct Case {
    int score, maximum, stars;
  };
  // Stars follow the share of the maximum: from 66% three, from 33% two, below that one. 1300 of
  // 2000 is 65% and gives two, 1320 is 66% and gives three. A maximum of 0 has no share and counts
  // as three.
  for (Case c : {Case{66, 100, 3}, Case{65, 100, 2}, Case{33, 100, 2}, Case{32, 100, 1}, Case{0, 100, 1},
                 Case{0, 0, 3}, Case{1300, 2000, 2}, Case{1320, 2000, 3}}) {
    // Stored stars do not go down, so the 3 from 66/100 would hide the 2 expected for 65/100 if
    // the cases shared one world.
    TestWorld fresh;
    GameManager* gm = MakeLevel(1, 2);
    gm->score = c.score;
    gm->maxPossibleScore = c.maximum;
    gm->WinLevel();
    EXPECT_EQ(GC::GetLevelStar(1, 2), c.stars) << c.score << "/" << c.maximum;
    EXPECT_EQ(GC::lastPlayedLevelStarCount.Get(), c.stars) << c.score << "/" << c.maximum;
    EXPECT_TRUE(fresh.log().Contains("game win"));
  }
}

TEST_F(GameManagerTest, AWeakerSecondWinKeepsBestScoreStarsAndReportsThisLevelsStars) {
  GameManager* first = MakeLevel(2, 3);
  first->score = first->maxPossibleScore = 500;
  first->WinLevel();
  GC::lastPlayedLevelStarCount = 0;  // as if another level had been won meanwhile
  GameManager* second = MakeLevel(2, 3);
  second->score = 100;
  second->maxPossibleScore = 500;
  // 100 of 500 is 20%, worth one star by itself, yet the stored best of three is kept and also
  // copied into the last-played count.
  second->WinLevel();
  EXPECT_EQ(GC::GetLevelScore(2, 3), 500);
  EXPECT_EQ(GC::GetLevelStar(2, 3), 3);
  EXPECT_EQ(GC::lastPlayedLevelStarCount.Get(), 3);
}

TEST_F(GameManagerTest, WinUnlocksTheNextLevelAndMarksCompletionOnTheCurrentDifficulty) {
  GC::LevelType = ELevelType::MEDIUM;
  GameManager* gm = MakeLevel(1, 4);
  gm->levelToUnlockOnWin = 5;
  gm->WinLevel();
  EXPECT_TRUE(GC::GetLevelUnlocked(1, 5, ELevelType::MEDIUM));
  EXPECT_TRUE(GC::GetLevelComplete(1, 4, ELevelType::MEDIUM));
  EXPECT_FALSE(GC::GetLevelComplete(1, 4, ELevelType::EASY));
  EXPECT_TRUE(GC::levelCompleted.Get());
  EXPECT_TRUE(gm->gameOver);
}

TEST_F(GameManagerTest, TutorialWinDoesNotRaiseTheReturningStarsFlag) {
  GameManager* gm = MakeLevel(0, 2);
  gm->WinLevel();
  EXPECT_FALSE(GC::levelCompleted.Get());
  // Chapter 0 has its own form for the start event, while its complete event uses the general one.
  // The 0 before a chapter number is a fixed prefix, not padding, so chapter 10 gives
  // "Chapter010".
  EXPECT_EQ(GameManager::StartEventName(0, 2), "tutorial_02_start");
  EXPECT_EQ(GameManager::CompleteEventName(0, 2), "Chapter00_lvl02_complete_EASY");
  EXPECT_EQ(GameManager::StartEventName(10, 1), "Chapter010_lvl01_start_EASY");
}

TEST_F(GameManagerTest, SecondLossShowsTheUpgradeHintAndRestartsTheCount) {
  std::vector<int> counts;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Every attempt uses a new controller, so the count has to come from the saved values and not
    // from a field.
    MakeLevel(1, 1)->LoseLevel();
    counts.push_back(GC::GetLevelLoseCount(1, 1));
  }
  // The first loss stores 1, the second shows the hint and goes back to 0, the third starts again
  // at 1.
  EXPECT_EQ(counts, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(t.log().Count("Showing upgrade popup"), 1);
  EXPECT_EQ(t.log().Count("level lose called"), 3);
}

TEST_F(GameManagerTest, ALevelIsNeverBothWonAndLost) {
  GameManager* won = MakeLevel(1, 1);
  won->WinLevel();
  won->LoseLevel();
  EXPECT_EQ(GC::GetLevelLoseCount(1, 1), 0);
  GameManager* lost = MakeLevel(1, 2);
  lost->LoseLevel();
  lost->WinLevel();
  EXPECT_FALSE(GC::GetLevelComplete(1, 2));
  EXPECT_EQ(t.log().Count("game win"), 1);
}

TEST_F(GameManagerTest, LiveScoreIsClampedAndBandedAndIgnoresAnEmptyMaximum) {
  GameManager* gm = MakeLevel(1, 1);
  gm->score = 10;
  gm->CalculateRealtimeScore();
  EXPECT_EQ(gm->currentStarCount, 3) << "no enemy counted yet: the estimate stays";
  // Each of the two calls adds 100 to the maximum, which gives the 200 checked next; the score of
  // 900 is then cut down to it.
  gm->CalculateMaximumPossibleScoreForLevel(1);
  gm->CalculateMaximumPossibleScoreForLevel(1);
  EXPECT_EQ(gm->maxPossibleScore, 200);
  gm->score = 900;
  gm->CalculateRealtimeScore();
  EXPECT_EQ(gm->score, 200);
  EXPECT_EQ(gm->currentStarCount, 3);
  // Shares of 200: 130 is 65%, 140 is 70%, 60 is 30% and 70 is 35%. A live score of 0 shows no
  // star, whereas a win with 0 points still stores one.
  const std::pair<int, int> bands[] = {{130, 2}, {140, 3}, {60, 1}, {70, 2}, {0, 0}};
  for (auto [value, stars] : bands) {
    gm->score = value;
    gm->CalculateRealtimeScore();
    EXPECT_EQ(gm->currentStarCount, stars) << value;
  }
}

}  // namespace
