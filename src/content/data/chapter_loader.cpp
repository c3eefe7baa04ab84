/*
 * Loads the chapter list, compares it with the level files on disk and registers it as an asset. A
 * missing level file makes the whole list fail, so RegisterChapters then registers nothing and
 * passes the problems to its caller.
 */
#include "content/data/chapter_loader.h"

#include <memory>

#include "core/flow/level_load.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"

namespace content {

engine::LoadResult<ChapterDataHandler> LoadChapters(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "chapters.json";
  auto loaded = engine::LoadDataFile(file, ReadChapterData);
  if (!loaded.ok()) return loaded;
  // Refers into loaded.value, so the value may be reset only after the loop has finished with it.
  const ChapterDataHandler& chapters = *loaded.value;
  for (std::size_t c = 0; c < chapters.ChapterData.size(); ++c) {
    const auto& levels = chapters.ChapterData[c].levelData;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      // Chapters count from 0 but levels from 1: ChapterData[1].levelData[2] is chapter 1, level
      // 3. The error text below keeps the raw indices, so it points at the entry in the file.
      const std::string name = LevelLoad::SceneName(static_cast<int>(c), static_cast<int>(l) + 1);
      if (levels[l].ready && !std::filesystem::exists(dataDir / "levels" / (name + ".json")))
        loaded.errors.push_back(engine::Str(file.string(), ": ChapterData[", c, "].levelData[", l, "]: ",
                                            name, ".json does not exist; mark the level \"ready\": false"));
    }
  }
  // Missing files are collected first and the value dropped once at the end, so one run names them
  // all.
  if (!loaded.errors.empty()) loaded.value.reset();
  return loaded;
}

std::vector<std::string> RegisterChapters(const std::filesystem::path& dataDir) {
  auto loaded = LoadChapters(dataDir);
  if (loaded.ok())
    engine::Assets::Register(ChapterDataHandler::kAssetName,
                             std::make_shared<const ChapterDataHandler>(*loaded.value));
  return loaded.errors;
}

}  // namespace content
