/*
 * Pins the static accessors of GameConstants to the exact settings keys, defaults and number rules
 * that saved games depend on. Most tests write through an accessor and read the raw store, or the
 * other way round, so that a changed key or encoding shows up. Each test gets its own TestWorld
 * with an in-memory store and so starts as a fresh install. The later tests cover state that is
 * not saved: statics that belong to a world and the single component that outlives scene loads.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/saves/game_constants.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

using testing_support::TestWorld;
using GC = GameConstants;

namespace {

class GameConstantsTest : public testing::Test {
 protected:
  TestWorld t;
  // Direct access to the store behind the accessors, used to plant raw values and to check the
  // keys that were written.
  engine::MemorySettingsStore& store() { return t.store(); }
};

TEST_F(GameConstantsTest, FreshInstallReadsTheDefaults) {
  EXPECT_EQ(GC::coins.Get(), 25);
  EXPECT_EQ(GC::gems.Get(), 20);
  EXPECT_EQ(GC::BoostCount.Get(), 3);
  EXPECT_EQ(GC::WeaponCount.Get(), 3);
  EXPECT_EQ(GC::LevelType.Get(), ELevelType::EASY);
  EXPECT_FLOAT_EQ(GC::MusicVolume.Get(), 1.0f);
  EXPECT_FLOAT_EQ(GC::SFXVolume.Get(), 1.0f);
  EXPECT_EQ(GC::Language.Get(), "English");
  EXPECT_EQ(GC::CurrentLevel.Get(), 1);
  EXPECT_EQ(GC::selectedHero.Get(), "");
  EXPECT_EQ(GC::ChapterUnlockState.Get(), -1);
  EXPECT_EQ(GC::LastSavedSceneName.Get(), "Level_0_1");
  EXPECT_EQ(GC::GameLaunchCounterAfterTutorial.Get(), 1);
  EXPECT_FALSE(GC::GetLevelUnlocked(1, 1));
}

TEST_F(GameConstantsTest, PerLevelAccessorsBuildTheSavedKeysExactly) {
  // Set first because the calls below that name no difficulty take it from here, which is why
  // their keys end in HARD.
  GC::LevelType = ELevelType::HARD;
  GC::SetLevelUnlocked(2, 3);
  GC::SetLevelComplete(2, 3);
  GC::SetLevelScore(2, 3, 450);
  GC::SetLevelStar(2, 3, 2);
  GC::SetLevelLoseCount(2, 3, 1);
  GC::SetChapterUnlocked(2, ELevelType::EASY);
  GC::SetChapterRewardState(2, ELevelType::EASY);
  GC::SetChapterReward(2, ELevelType::EASY);
  GC::SetLevelUnlocked(-1, 2, ELevelType::EASY);
  GC::CurrentChapter = 1;
  GC::LevelType = ELevelType::MEDIUM;
  // The key is built from the chapter and difficulty current at this moment, so both are set
  // beforehand: chapter 1 and MEDIUM give "Chapter_1_LevelType_MEDIUM".
  GC::CurrentLevel = 4;
  // Star and LoseCount are joined to the score key without a separator, and chapter -1 goes into
  // its key with the sign. ELevelType ends as 1 because MEDIUM was assigned last.
  const std::pair<const char*, int> expected[] = {
      {"LevelUnlocked2_3_HARD", 1},        {"LevelComplete2_3_HARD", 1},
      {"Chapter_2_Level_3_HARD", 450},     {"Chapter_2_Level_3_HARDStar", 2},
      {"Chapter_2_Level_3_HARDLoseCount", 1}, {"ChapterUnlocked2_EASY", 1},
      {"LevelRewardUnlockedState2_EASY", 1}, {"LevelRewardUnlocked2_EASY", 1},
      {"LevelUnlocked-1_2_EASY", 1},       {"Chapter_1_LevelType_MEDIUM", 4},
      {"ELevelType", 1},
  };
  for (const auto& [key, value] : expected) {
    EXPECT_TRUE(store().HasKey(key)) << key;
    // The fallback of -99 matches none of the expected values, so a missing key cannot pass for a
    // stored one.
    EXPECT_EQ(store().GetInt(key, -99), value) << key;
  }
}

TEST_F(GameConstantsTest, BooleansReadTrueOnlyForAStoredOne) {
  // Raw 2 and -1 would count as true in a plain C++ conversion, but these flags compare with 1 and
  // read them as false.
  for (int raw : {0, 1, 2, -1}) {
    store().SetInt("GameRated1", raw);
    store().SetInt("LevelUnlocked1_1_EASY", raw);
    EXPECT_EQ(GC::GameRated.Get(), raw == 1) << raw;
    EXPECT_EQ(GC::GetLevelUnlocked(1, 1), raw == 1) << raw;
  }
}

TEST_F(GameConstantsTest, OneWayFlagsStoreTheirFixedValue) {
  // The assigned value is ignored: assigning true here stores 0, and assigning false to
  // UpdatedMysteryBoxTime stores 1. The fallback of -1 in the checks tells a stored value from a
  // missing key.
  GC::tutorialInProgress = true;
  EXPECT_EQ(store().GetInt("tutorialInProgress", -1), 0);
  EXPECT_FALSE(GC::tutorialInProgress.Get());
  GC::UpdatedMysteryBoxTime = false;
  EXPECT_EQ(store().GetInt("UpdatedMysteryBoxTime", -1), 1);
  EXPECT_TRUE(GC::UpdatedMysteryBoxTime.Get());
}

TEST_F(GameConstantsTest, SavedAtOnceWritesSurviveALostStoreAndOthersAreReadableAtOnce) {
  GC::coins = 70;
  GC::SetLevelStar(1, 1, 3);
  GC::SetLevelLoseCount(1, 1, 2);
  EXPECT_EQ(GC::GetLevelStar(1, 1), 3) << "readable in the same run without a save";
  EXPECT_EQ(GC::GetLevelLoseCount(1, 1), 2);
  // Drops whatever was not saved yet. Coins save on assignment and keep 70, while the star count
  // was just held in memory and falls back to 0.
  store().SimulateCrash();
  EXPECT_EQ(GC::coins.Get(), 70);
  EXPECT_EQ(GC::GetLevelStar(1, 1), 0) << "the in-memory double drops what was never saved";
}

TEST_F(GameConstantsTest, DifficultiesKeepIndependentValues) {
  GC::SetLevelUnlocked(1, 2, ELevelType::EASY);
  GC::LevelType = ELevelType::INSANE;
  GC::SetLevelScore(1, 2, 900);
  GC::SetLevelStar(1, 2, 3);
  // The current difficulty is INSANE by now, so the unlock made for EASY must not show without
  // naming EASY.
  EXPECT_FALSE(GC::GetLevelUnlocked(1, 2));
  EXPECT_TRUE(GC::GetLevelUnlocked(1, 2, ELevelType::EASY));
  GC::LevelType = ELevelType::EASY;
  EXPECT_EQ(GC::GetLevelScore(1, 2), 0);
  EXPECT_EQ(GC::GetLevelStar(1, 2), 0);
  EXPECT_FALSE(GC::GetLevelComplete(1, 2, ELevelType::INSANE));
}

TEST_F(GameConstantsTest, DifficultyRowsAndTheClampOfABadStoredValue) {
  EXPECT_EQ(GC::curHealthMultiplier.Get(), 1) << "multipliers start at the EASY row";
  // Stored 0 to 3 give multipliers 1, 2, 4 and 8. Values outside that range, here 7 and -2, are
  // treated as EASY and give 1.
  const std::pair<int, int> rows[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {7, 1}, {-2, 1}};
  for (auto [stored, multiplier] : rows) {
    store().SetInt("ELevelType", stored);
    // The multipliers are separate values that do not follow the store by themselves, so this call
    // has to come after each new stored difficulty.
    GC::UpdateGameDifficulty();
    EXPECT_EQ(GC::curHealthMultiplier.Get(), multiplier) << stored;
    EXPECT_EQ(GC::curPunchMultiplier.Get(), multiplier) << stored;
    EXPECT_EQ(GC::curKickMultiplier.Get(), multiplier) << stored;
    EXPECT_EQ(GC::curWeaponMultiplier.Get(), multiplier) << stored;
  }
  // Reading LevelType corrects a bad stored value too, so the key built from it names EASY rather
  // than something undefined.
  store().SetInt("ELevelType", 7);
  EXPECT_EQ(GC::LevelType.Get(), ELevelType::EASY);
  EXPECT_EQ(GC::CurrentLevelKey(), "Chapter_0_LevelType_EASY");
}

TEST_F(GameConstantsTest, DeleteAllBringsBackEveryDefault) {
  GC::coins = 1;
  GC::Language = "Polish";
  GC::SetLevelUnlocked(1, 1);
  store().DeleteAll();
  EXPECT_EQ(GC::coins.Get(), 25);
  EXPECT_EQ(GC::Language.Get(), "English");
  EXPECT_FALSE(GC::GetLevelUnlocked(1, 1));
}

TEST_F(GameConstantsTest, HandOffStaticsStartAfreshInEachWorld) {
  GC::storeType = "gems";
  GC::currentScene = GC::AllScreens::GAMEWON;
  GC::curHealthMultiplier = 8;
  {
    // A second world is made while the first still exists, and the statics must then show its
    // defaults instead of the values set above.
    TestWorld fresh;
    EXPECT_EQ(GC::storeType.Get(), "coins");
    EXPECT_EQ(GC::currentScene.Get(), GC::AllScreens::NONE);
    EXPECT_EQ(GC::TempModelNumber.Get(), -1);
    EXPECT_EQ(GC::someSceneToTheReward.Get(), "ChapterSelect");
    EXPECT_EQ(GC::curHealthMultiplier.Get(), 1);
  }
}

TEST_F(GameConstantsTest, TheFirstComponentWinsAndSurvivesSceneLoads) {
  auto& scenes = engine::SceneManager::Get();
  scenes.RegisterBuilder("Boot", [] { engine::GameObject::Create("GameConstants")->AddComponent<GameConstants>(); });
  scenes.RegisterBuilder("Garage", [] {});
  engine::SceneManager::LoadScene("Boot");
  engine::Handle<GameConstants> first = GC::instance;
  ASSERT_TRUE(first);
  // Runs the Boot builder again and so adds a second component, which has to give way to the
  // first.
  engine::SceneManager::LoadScene("Boot", engine::LoadSceneMode::Additive);
  // A plain load replaces the loaded scenes, so the first component survives only if it was taken
  // out of its scene. The step after it lets pending removals finish before the count.
  engine::SceneManager::LoadScene("Garage");
  t.Step();
  EXPECT_TRUE(first);
  EXPECT_EQ(GC::instance.Get(), first.Get());
  EXPECT_EQ(t.world().FindObjectsOfType<GameConstants>().size(), 1u);
}

}  // namespace

namespace {

// Saved amounts stop at the ends of the int range instead of wrapping round to the other end.
TEST_F(GameConstantsTest, SavedAmountsSaturateInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // One start and delta serve both operators: added is the result of +=, taken the result of -=.
  struct Case {
    int start, delta, added, taken;
  };
  // For example, kMax - 5 plus 10 would be five past the end and stops at kMax. In the last row 0
  // minus kMin is one more than kMax, so it stops there as well; negating the delta and adding it
  // would not work, since -kMin does not fit in an int.
  const Case cases[] = {
      {25, 10, 35, 15},
      {kMax - 5, 10, kMax, kMax - 15},
      {kMax, kMax, kMax, 0},
      {kMin + 5, 10, kMin + 15, kMin},
      {0, kMin, kMin, kMax},
  };
  for (const Case& c : cases) {
    GC::coins = c.start;
    GC::coins += c.delta;
    EXPECT_EQ(GC::coins.Get(), c.added) << c.start << " + " << c.delta;
    GC::gems = c.start;
    GC::gems -= c.delta;
    EXPECT_EQ(GC::gems.Get(), c.taken) << c.start << " - " << c.delta;
  }
}

}  // namespace
