#include "content/data/chapter_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/data/level_loader.h"
#include "content/data/level_def.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

// A data folder holding chapters.json and the level files named.
std::filesystem::path DataFolder(const testing_support::TempFolder& folder, const std::string& chapters,
                                 std::initializer_list<const char*> levels) {
  std::filesystem::create_directories(folder.path() / "levels");
  std::ofstream(folder.path() / "chapters.json") << chapters;
  for (const char* level : levels) std::ofstream(folder.path() / "levels" / level) << "{}";
  return folder.path();
}

// The chapter asset loads only when it has the tutorial and a chapter more, and every level it
// calls ready has its file; a level still to come is marked so and needs none.
TEST(ChapterLoader, RefusesTooFewChaptersAndReadyLevelsWithoutAFile) {
  const std::string tutorial =
      R"({"chapterName": "TUTORIAL", "unlockChapterWithStarCount": 0, "levelData": [{"levelName": "LEVEL 1"}]})";
  struct Case {
    const char* what;
    std::string second;
    bool withLevel11;
    const char* error;  // part of the one error expected; empty when it loads
  };
  const Case cases[] = {
      {"a chapter still to come", R"(, {"chapterName": "C1", "unlockChapterWithStarCount": 3,
          "levelData": [{"levelName": "LEVEL 1", "ready": false}]})",
       false, ""},
      {"a ready level with its file", R"(, {"chapterName": "C1", "unlockChapterWithStarCount": 3,
          "levelData": [{"levelName": "LEVEL 1"}]})",
       true, ""},
      {"a ready level without its file", R"(, {"chapterName": "C1", "unlockChapterWithStarCount": 3,
          "levelData": [{"levelName": "LEVEL 1"}]})",
       false, "ChapterData[1].levelData[0]: Level_1_1.json does not exist"},
      {"the tutorial alone", "", false, "ChapterData: needs the tutorial and at least one more chapter"},
      {"a look in a setting the game cannot raise", R"(, {"chapterName": "C1", "unlockChapterWithStarCount": 3,
          "look": {"setting": "moon", "skyColor": "#000000"}, "levelData": [{"levelName": "LEVEL 1", "ready": false}]})",
       false, "ChapterData[1].look.setting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing_support::TempFolder folder;
    const auto dir =
        DataFolder(folder, R"({"ChapterData": [)" + tutorial + c.second + "]}",
                   c.withLevel11 ? std::initializer_list<const char*>{"Level_0_1.json", "Level_1_1.json"}
                                 : std::initializer_list<const char*>{"Level_0_1.json"});
    const auto loaded = content::LoadChapters(dir);
    if (!*c.error) {
      EXPECT_TRUE(loaded.ok());
      continue;
    }
    EXPECT_FALSE(loaded.ok());
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_NE(loaded.errors[0].find(c.error), std::string::npos) << loaded.errors[0];
  }
}

// The chapters hold 6, 9, 12 and 6 levels after the tutorial's three; every level file is listed
// in its chapter, every level called ready loads, and each chapter's star count for the next one can
// be collected on its own levels.
TEST(ChapterLoader, TheShippedChaptersMatchTheLevelFiles) {
  testing_support::TestWorld t;
  const std::filesystem::path data = BRAWLER_DATA_DIR;
  const auto chapters = content::LoadChapters(data);
  for (const std::string& e : chapters.errors) ADD_FAILURE() << e;
  ASSERT_TRUE(chapters.ok());
  const ChapterDataHandler& asset = *chapters.value;
  const std::vector<int> counts{3, 6, 9, 12, 6, 0};
  ASSERT_EQ(asset.ChapterData.size(), counts.size());
  for (size_t c = 0; c < counts.size(); ++c) {
    const UIChapterData& chapter = asset.ChapterData[c];
    EXPECT_EQ(asset.LevelCount(static_cast<int>(c)), counts[c]) << chapter.chapterName;
    EXPECT_LE(chapter.unlockChapterWithStarCount, 3 * counts[c]) << chapter.chapterName;
    if (c > 0 && counts[c] > 0) {
      EXPECT_GT(chapter.unlockChapterWithStarCount, counts[c]) << chapter.chapterName;
    }
    if (counts[c] > 0) {
      EXPECT_TRUE(chapter.look.has_value()) << chapter.chapterName;
    }
  }
  const content::LevelRefs refs = content::LevelRefs::ForData(data);
  for (const auto& entry : std::filesystem::directory_iterator(data / "levels")) {
    auto loaded = content::LoadLevel(entry.path(), refs);
    for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
    if (!loaded.ok()) continue;
    const content::LevelDef& level = *loaded.value;
    EXPECT_EQ(entry.path().stem().string(), level.SceneName());
    EXPECT_LE(level.level, asset.LevelCount(level.chapter)) << level.SceneName() << " is in no chapter";
  }
  for (size_t c = 0; c < asset.ChapterData.size(); ++c)
    for (int l = 1; l <= asset.LevelCount(static_cast<int>(c)); ++l)
      if (asset.LevelReady(static_cast<int>(c), l)) {
        const auto file = data / "levels" / (content::LevelSceneName(static_cast<int>(c), l) + ".json");
        EXPECT_TRUE(content::LoadLevel(file, refs).ok()) << file;
      }
}

}  // namespace

