#pragma once

namespace content {

// Registers the scene "ChapterSelect": chapter tiles, level tiles, difficulty selector, lock panel
// and play, over the chapter asset.
void RegisterChapterSelectScene();

}  // namespace content
