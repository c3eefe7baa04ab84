#include "content/data/chapter_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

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

}  // namespace
