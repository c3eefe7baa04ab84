#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "screens/chapter_select/chapter_look.h"

namespace engine {
class DataReader;
}

// One level of a chapter: the name on its tile, and whether its level exists yet. A level that is
// not ready shows a locked tile and is never loaded.
struct UILevelData {
  std::string levelName = "LEVEL XX";
  bool ready = true;

  const std::string& LevelName() const { return levelName; }
};

// One chapter of the chapter asset; level number n is entry n-1.
struct UIChapterData {
  std::string chapterName = "CHAPTER XX";
  // Stars this chapter must hold on the difficulty being viewed before the next chapter opens.
  int unlockChapterWithStarCount = 0;
  // The screen's background tint while the chapter is selected.
  engine::Color chapterBackGroundColor{0.1f, 0.12f, 0.2f, 1};
  // How the chapter's levels look; none leaves each level its own colours.
  std::optional<ChapterLook> look;
  std::vector<UILevelData> levelData;

  const std::string& ChapterName() const { return chapterName; }
  int UnlockChapterWithStartCount() const { return unlockChapterWithStarCount; }
  const std::vector<UILevelData>& LevelData() const { return levelData; }
};

// The chapter asset "ChapterDataHandler": chapter 0 is the tutorial, the last entry a chapter still
// to come that can never be the current one.
struct ChapterDataHandler {
  static constexpr const char* kAssetName = "ChapterDataHandler";
  std::vector<UIChapterData> ChapterData;

  // Levels of chapter n; 0 outside the list.
  int LevelCount(int chapter) const;
  // The chapter's levels before its first one not out yet: the ones a player can finish, so a level
  // still to come never holds back the chapters after it.
  int LevelsOut(int chapter) const;
  // Whether level l (1-based) of chapter c exists and its level is ready to be played.
  bool LevelReady(int chapter, int level) const;
};

// Fills the chapter asset from a data file's root object; at least two chapters.
bool ReadChapterData(engine::DataReader& reader, ChapterDataHandler& chapters);
