/*
 * Reads the chapter list from data and answers which levels exist and can be played. The queries
 * build on each other: LevelsOut asks LevelReady, which relies on LevelCount for its bounds.
 */
#include "screens/chapter_select/chapter_data_handler.h"

#include <cstddef>

#include "engine/core/data_reader.h"

namespace {

bool ReadLevel(engine::DataReader& r, UILevelData& level) {
  r.Text("levelName", level.levelName);
  r.Optional("ready", level.ready);
  return r.Finish();
}

bool ReadChapter(engine::DataReader& r, UIChapterData& chapter) {
  r.Text("chapterName", chapter.chapterName);
  r.Required("unlockChapterWithStarCount", chapter.unlockChapterWithStarCount, 0, 300);
  r.Optional("chapterBackGroundColor", chapter.chapterBackGroundColor);
  // The look is created only when the key is present, so an absent one stays empty rather than
  // becoming a default look.
  if (r.Has("look")) r.Object("look", chapter.look.emplace(), ReadChapterLook);
  r.Array("levelData", chapter.levelData, ReadLevel, engine::Presence::Required);
  return r.Finish();
}

}  // namespace

int ChapterDataHandler::LevelCount(int chapter) const {
  if (chapter < 0 || static_cast<std::size_t>(chapter) >= ChapterData.size()) return 0;
  return static_cast<int>(ChapterData[static_cast<std::size_t>(chapter)].levelData.size());
}

bool ChapterDataHandler::LevelReady(int chapter, int level) const {
  // LevelCount is 0 for a chapter outside the list, so this test also guards the chapter index
  // used below.
  if (level < 1 || level > LevelCount(chapter)) return false;
  return ChapterData[static_cast<std::size_t>(chapter)].levelData[static_cast<std::size_t>(level - 1)].ready;
}

int ChapterDataHandler::LevelsOut(int chapter) const {
  // Levels ready, ready, not ready, ready give 2: counting stops at the first gap.
  int out = 0;
  while (out < LevelCount(chapter) && LevelReady(chapter, out + 1)) ++out;
  return out;
}

bool ReadChapterData(engine::DataReader& reader, ChapterDataHandler& chapters) {
  // The screen pulls a current chapter past the end back to the one before the placeholder.
  if (reader.Array("ChapterData", chapters.ChapterData, ReadChapter, engine::Presence::Required) &&
      chapters.ChapterData.size() < 2)
    reader.Error("ChapterData", "needs the tutorial and at least one more chapter");
  return reader.Finish();
}
