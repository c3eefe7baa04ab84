#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "screens/chapter_select/chapter_data_handler.h"

namespace content {

// Reads data/chapters.json strictly; every level marked ready must have its file in data/levels,
// so a tile never leads to a level that does not exist.
engine::LoadResult<ChapterDataHandler> LoadChapters(const std::filesystem::path& dataDir);

// Loads the chapter asset and registers it; the problems found, none when it was registered.
std::vector<std::string> RegisterChapters(const std::filesystem::path& dataDir);

}  // namespace content
