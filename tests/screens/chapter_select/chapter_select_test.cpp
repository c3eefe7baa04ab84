#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/developer/developer_mode.h"
#include "core/flow/loading.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/chapter_select/chapter_data_handler.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/chapter_select/ui_level_handler.h"
#include "screens/menu_game.h"

namespace {

using GC = GameConstants;
using screens_testing::MenuGame;
constexpr ELevelType kAll[] = {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD, ELevelType::INSANE};
// Chapters 1 and 4 hold six levels; chapter 1 opens chapter 2 with 12 of their 18 stars.
constexpr int kLastLevel = 6;

// Seeds a returning player (a hero picked, chapter 1 current, whatever chapter 1's medals gave
// already claimed, so no medal claim takes over the screen) in the current world's save.
void ReturningPlayer() {
  GC::selectedHero = "Mark";
  GC::CurrentChapter = 1;
  for (ELevelType type : kAll) GC::SetChapterReward(1, type);
}

// `stars` spread over chapter 1's levels on `type`, three a level.
void SeedStars(ELevelType type, int stars) {
  const ELevelType viewed = GC::LevelType;
  GC::LevelType = type;
  for (int level = 1; level <= kLastLevel && stars > 0; ++level, stars -= 3)
    GC::SetLevelStar(1, level, std::min(stars, 3));
  GC::LevelType = viewed;
}

std::vector<bool> PerDifficulty(bool (*read)(int, ELevelType), int chapter) {
  std::vector<bool> out;
  for (ELevelType type : kAll) out.push_back(read(chapter, type));
  return out;
}

// The unlock rule read back from the save after the screen opened: which difficulties of chapter 2
// and of chapter 1's first level are open, which medals chapter 1 earned, where the selection goes
// next, and whether the difficulty selector shows.
TEST(ChapterSelectUnlocks, FollowCompletionOnEasyAndStarsOnTheViewedDifficulty) {
  using B = std::vector<bool>;
  struct Case {
    const char* what;
    std::vector<ELevelType> finishedOn;
    ELevelType starsOn;
    int stars;
    ELevelType viewed;
    B chapter2, chapter1Level1, medals;
    int unlockState;
    bool selector;
  };
  const ELevelType E = ELevelType::EASY, M = ELevelType::MEDIUM, H = ELevelType::HARD;
  const Case cases[] = {
      {"fresh save", {}, E, 0, E, B(4, false), {1, 0, 0, 0}, B(4, false), -1, false},
      {"finished on EASY, stars missing", {E}, E, 6, E, B(4, false), {1, 0, 0, 0}, B(4, false), 2, false},
      {"finished on EASY with its stars", {E}, E, 12, E, B(4, true), {1, 1, 0, 0}, {1, 0, 0, 0}, -1, true},
      {"stars on MEDIUM, MEDIUM viewed", {E}, M, 12, M, B(4, true), {1, 1, 0, 0}, {1, 0, 0, 0}, -1, true},
      {"stars on MEDIUM, EASY viewed", {E}, M, 12, E, B(4, false), {1, 0, 0, 0}, B(4, false), 2, false},
      {"finished on HARD too, no stars", {E, H}, E, 0, E, B(4, false), {1, 0, 0, 1}, {0, 0, 1, 0}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame game;
    ReturningPlayer();
    for (ELevelType type : c.finishedOn) GC::SetLevelComplete(1, kLastLevel, type);
    SeedStars(c.starsOn, c.stars);
    GC::LevelType = c.viewed;
    game.Boot();
    game.OpenChapterSelect();
    game.t.StepSeconds(0.2);
    EXPECT_EQ(PerDifficulty(GC::GetChapterUnlocked, 2), c.chapter2);
    EXPECT_EQ(PerDifficulty([](int ch, ELevelType t) { return GC::GetLevelUnlocked(ch, 1, t); }, 1),
              c.chapter1Level1);
    EXPECT_EQ(PerDifficulty(GC::GetChapterRewardState, 1), c.medals);
    EXPECT_EQ(GC::ChapterUnlockState.Get(), c.unlockState);
    EXPECT_EQ(game.Shown("Difficulty"), c.selector);
    EXPECT_EQ(PerDifficulty(GC::GetChapterUnlocked, 0), B(4, true)) << "the tutorial is always open";
    EXPECT_EQ(game.Shown("ResetSaves"), DeveloperMode::compiledIn)
        << "the save reset is a developer aid only";
    EXPECT_EQ(game.Shown("LockPanel"), c.unlockState == 2) << "a chapter short of stars shows what it lacks";
  }
}

// Finished with its stars on EASY, chapter 1 offers MEDIUM: choosing it keeps the player on MEDIUM
// in chapter 1, though chapter 1 holds no MEDIUM stars yet.
TEST(ChapterSelectUnlocks, ADifficultyChangeStaysOnTheChosenDifficultyAndChapter) {
  MenuGame game;
  ReturningPlayer();
  GC::SetLevelComplete(1, kLastLevel, ELevelType::EASY);
  SeedStars(ELevelType::EASY, 12);
  game.Boot();
  game.OpenChapterSelect();
  ASSERT_TRUE(game.Click("Next"));
  game.t.StepSeconds(3);
  EXPECT_EQ(GC::LevelType.Get(), ELevelType::MEDIUM);
  EXPECT_EQ(GC::CurrentChapter.Get(), 1);
  EXPECT_EQ(GC::ChapterUnlockState.Get(), -1);
  EXPECT_FALSE(game.Shown("LockPanel"));
  ASSERT_TRUE(game.Click("Previous"));
  ASSERT_TRUE(game.Click("Previous"));
  EXPECT_EQ(GC::LevelType.Get(), ELevelType::INSANE) << "previous from EASY wraps round";
}

// A level not out yet never holds back the chapters after it: with chapter 2's last level held
// back, as a chapter file marking it not ready does, finishing the levels before it on EASY, with
// the stars, opens chapter 3.
TEST(ChapterSelectUnlocks, ALevelNotOutYetDoesNotHoldBackTheNextChapter) {
  MenuGame game;
  ReturningPlayer();
  game.Boot();
  const auto shipped = engine::Assets::Load<ChapterDataHandler>(ChapterDataHandler::kAssetName);
  ASSERT_TRUE(shipped);
  auto heldBack = std::make_shared<ChapterDataHandler>(*shipped);
  constexpr int kChapter = 2;
  heldBack->ChapterData[kChapter].levelData.back().ready = false;
  engine::Assets::Register<ChapterDataHandler>(ChapterDataHandler::kAssetName, heldBack);
  const int out = heldBack->LevelsOut(kChapter);
  ASSERT_EQ(out, heldBack->LevelCount(kChapter) - 1);
  for (int c = 1; c <= kChapter; ++c) {
    GC::SetChapterUnlocked(c, ELevelType::EASY);
    for (ELevelType type : kAll) GC::SetChapterReward(c, type);
  }
  for (int level = 1; level <= out; ++level) {
    GC::SetLevelComplete(kChapter, level, ELevelType::EASY);
    GC::SetLevelStar(kChapter, level, 3);
  }
  ASSERT_GE(3 * out, heldBack->ChapterData[kChapter].unlockChapterWithStarCount);
  GC::CurrentChapter = kChapter;
  game.OpenChapterSelect();
  game.t.StepSeconds(0.2);
  EXPECT_TRUE(GC::GetChapterUnlocked(kChapter + 1, ELevelType::EASY));
}

// Chapter 2 ends with its ninth level, the machine-gun boss: with the eight before it finished on
// EASY with their stars, its tile plays it, and chapter 3 opens only once it is won too.
TEST(ChapterSelectUnlocks, ChapterTwoEndsWithItsNinthLevel) {
  for (const bool ninthWon : {false, true}) {
    SCOPED_TRACE(ninthWon ? "level 9 won" : "level 9 open");
    MenuGame game;
    ReturningPlayer();
    GC::SetChapterUnlocked(2, ELevelType::EASY);
    for (int c = 1; c <= 2; ++c)
      for (ELevelType type : kAll) GC::SetChapterReward(c, type);
    for (int level = 1; level <= 8; ++level) {
      GC::SetLevelComplete(2, level, ELevelType::EASY);
      GC::SetLevelStar(2, level, 3);
    }
    GC::SetLevelUnlocked(2, 9);
    if (ninthWon) {
      GC::SetLevelComplete(2, 9, ELevelType::EASY);
      GC::SetLevelStar(2, 9, 3);
    }
    GC::CurrentChapter = 2;
    GC::CurrentLevel = 9;
    game.Boot();
    game.OpenChapterSelect();
    game.t.StepSeconds(0.5);
    EXPECT_EQ(GC::GetChapterUnlocked(3, ELevelType::EASY), ninthWon);
    EXPECT_TRUE(game.Shown("Enabled")) << "level 9 is out and open";
    ASSERT_TRUE(game.Click("PlayButton"));
    game.t.StepSeconds(2);
    EXPECT_TRUE(game.Loaded("Level_2_9"));
  }
}

// Play enters the chosen level once, behind one loading screen, and refuses a level the tiles
// show as locked: a level not unlocked on the viewed difficulty, or one whose file is not out yet.
TEST(ChapterSelectPlay, EntersAnOpenLevelOnceAndRefusesALockedOne) {
  struct Case {
    const char* what;
    ELevelType viewed;
    int chosen;
    bool enters;
  };
  const Case cases[] = {
      {"level 1 on EASY", ELevelType::EASY, 1, true},
      {"level 1 not open on MEDIUM", ELevelType::MEDIUM, 1, false},
      {"level 2 not reached", ELevelType::EASY, 2, false},
      {"level 6, the boss, unlocked", ELevelType::EASY, 6, true},
      {"level 7 not out yet", ELevelType::EASY, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame game;
    ReturningPlayer();
    GC::LevelType = c.viewed;
    GC::CurrentLevel = c.chosen;
    if (c.chosen >= 6) GC::SetLevelUnlocked(1, c.chosen);
    game.Boot();
    game.OpenChapterSelect();
    game.t.StepSeconds(0.5);
    EXPECT_EQ(game.Shown("Enabled"), c.enters) << "the play button shows whether it can play";
    ASSERT_TRUE(game.Click("PlayButton"));
    game.Find("PlayButton")->GetComponent<engine::Button>()->Press();  // a second press while loading
    game.t.Step();
    EXPECT_EQ(game.t.world().FindObjectsOfType<Loading>().size(), c.enters ? 1u : 0u);
    game.t.StepSeconds(2);
    EXPECT_EQ(game.Loaded("Level_1_" + std::to_string(c.chosen)), c.enters);
    EXPECT_EQ(game.Loaded("ChapterSelect"), !c.enters);
  }
}

// Back from a won level 2 with two stars: two stars fly onto tile 2, land there, and do not fly
// again the next time; a hand-off naming a tile this chapter lacks flies nothing.
TEST(ChapterSelectReturningStars, LandOnTheWonTileOnce) {
  struct Case {
    int chapter, wonIndex;
    bool flies;
  };
  for (const Case& c : {Case{1, 1, true}, Case{0, 4, false}}) {
    MenuGame game;
    ReturningPlayer();
    GC::CurrentChapter = c.chapter;
    GC::SetLevelComplete(1, 1);
    GC::SetLevelUnlocked(1, 2);
    GC::SetLevelComplete(1, 2);
    GC::SetLevelStar(1, 2, 2);
    game.Boot();
    GC::levelCompleted = true;
    GC::lastPlayedLevel = c.wonIndex;
    GC::lastPlayedLevelStarCount = 2;
    game.OpenChapterSelect();
    auto* screen = game.t.world().FindObjectOfType<UIChaperSelectHandler>();
    ASSERT_NE(screen, nullptr);
    const auto& flying = screen->starAnimationContainerElements;
    auto onTile = [&](std::size_t star) {
      UILevelHandler* tile = screen->levelUIHandler[1].Get();
      return flying[star]->transform().parent() == &tile->StarObjects()[star]->transform();
    };
    EXPECT_EQ(onTile(0) && onTile(1), c.flies) << "chapter " << c.chapter;
    EXPECT_FALSE(onTile(2)) << "only the stars won fly";
    game.t.StepSeconds(2.5);
    EXPECT_FALSE(GC::levelCompleted.Get());
    EXPECT_FALSE(onTile(0)) << "the flight is over";
    if (c.chapter == 1) {
      UILevelHandler* tile = screen->levelUIHandler[1].Get();
      for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(tile->StarObjects()[static_cast<std::size_t>(s)]->activeInHierarchy());
        EXPECT_FLOAT_EQ(
            tile->StarObjects()[static_cast<std::size_t>(s)]->GetComponent<engine::UiImage>()->color().a, 1);
      }
    }
    ASSERT_TRUE(game.Click(c.chapter == 1 ? "Chapter0" : "Chapter1"));
    EXPECT_FALSE(onTile(0)) << "a refresh flies nothing more";
  }
}

}  // namespace

namespace {

// With the rating prompt over chapter select, one Escape closes the prompt alone; the next one
// leaves chapter select for the garage.
TEST(ChapterSelectBackKey, OnePressActsOnTheTopmostScreenOnly) {
  MenuGame game;
  ReturningPlayer();
  game.Boot();
  game.OpenChapterSelect();
  engine::SceneManager::LoadScene("Rate", engine::LoadSceneMode::Additive);
  game.t.Step(2);
  for (const char* expected : {"ChapterSelect", "Garage"}) {
    const int64_t next = game.input->framesSampled() + 1;
    game.input->Press(next, engine::Key::Escape).Release(next + 1, engine::Key::Escape);
    game.t.StepSeconds(1);
    EXPECT_FALSE(game.Loaded("Rate"));
    EXPECT_EQ(game.Loaded("ChapterSelect"), std::string(expected) == "ChapterSelect") << expected;
    EXPECT_TRUE(game.Loaded(expected));
  }
}

}  // namespace

namespace {

// A tap on a chapter that cannot be played shows what is missing: the stars the chapter before it
// still lacks, only the completion when the stars are there, or the coming-soon notice for the
// chapter still to come once the one before it is done.
TEST(ChapterSelectLockPanel, SaysWhatTheChapterStillNeeds) {
  struct Case {
    const char* what;
    const char* tile;
    int chapterBeforeStars;
    bool chapterBeforeFinished;
    bool collectLine, comingSoon;
    const char* collectText;
  };
  const Case cases[] = {
      {"stars missing", "Chapter2", 5, false, true, false, "COLLECT 7"},
      {"stars collected", "Chapter2", 12, false, false, false, ""},
      {"coming soon", "Chapter5", 12, true, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame game;
    ReturningPlayer();
    const int before = std::string(c.tile) == "Chapter2" ? 1 : 4;
    const ELevelType viewed = GC::LevelType;
    for (int level = 1, stars = c.chapterBeforeStars; level <= kLastLevel && stars > 0; ++level, stars -= 3)
      GC::SetLevelStar(before, level, std::min(stars, 3));
    GC::LevelType = viewed;
    if (c.chapterBeforeFinished) GC::SetLevelComplete(before, kLastLevel, ELevelType::EASY);
    game.Boot();
    game.OpenChapterSelect();
    ASSERT_TRUE(game.Click(c.tile));
    EXPECT_TRUE(game.Shown("LockPanel"));
    EXPECT_FALSE(game.Shown("PlayButton")) << "nothing to play here";
    EXPECT_EQ(game.Shown("CollectLine"), c.collectLine);
    EXPECT_EQ(game.Shown("ComingSoon"), c.comingSoon);
    if (c.collectLine) {
      const std::string collect = game.Find("CollectLine")
                                      ->transform()
                                      .Find("Text")
                                      ->gameObject()
                                      .GetComponent<engine::UiText>()
                                      ->text();
      EXPECT_NE(collect.find(c.collectText), std::string::npos) << collect;
    }
    ASSERT_TRUE(game.Click("Chapter1"));
    EXPECT_FALSE(game.Shown("LockPanel")) << "an open chapter puts the play controls back";
    EXPECT_TRUE(game.Shown("PlayButton"));
  }
}

}  // namespace

namespace {

// Skipping the tutorial marks it done on every difficulty and moves to chapter 1; the difficulty
// selector then follows the one rule of the refresh, so a chapter 1 finished without its stars
// offers no harder difficulty.
TEST(ChapterSelectSkip, MarksTheTutorialDoneAndKeepsTheDifficultyRule) {
  MenuGame game;
  ReturningPlayer();
  GC::CurrentChapter = 0;
  GC::SetLevelComplete(1, kLastLevel, ELevelType::EASY);
  SeedStars(ELevelType::EASY, 5);
  GC::ChapterUnlockState = 2;  // an earlier visit showed what chapter 2 lacks
  game.Boot();
  game.OpenChapterSelect();
  ASSERT_TRUE(game.Click("SkipButton"));
  game.t.StepSeconds(0.5);
  ASSERT_TRUE(game.Click("Yes"));
  game.t.StepSeconds(0.5);
  EXPECT_EQ(GC::CurrentChapter.Get(), 1);
  EXPECT_EQ(GC::LastSavedSceneName.Get(), "MainMenu");
  for (ELevelType type : kAll) {
    EXPECT_TRUE(GC::GetChapterUnlocked(1, type));
    for (int level = 1; level <= 3; ++level) EXPECT_TRUE(GC::GetLevelComplete(0, level, type));
  }
  EXPECT_FALSE(game.Shown("Difficulty"));
  EXPECT_TRUE(game.Shown("PlayButton"));
  EXPECT_FALSE(game.Shown("SkipGroup"));
}

}  // namespace
