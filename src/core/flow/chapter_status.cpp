/*
 * Sets up a chapter button and, through the registered SelectChapter, loads the scene whose name
 * ends in its chapter number.
 */
#include "core/flow/chapter_status.h"

#include <string>

#include "core/saves/game_constants.h"
#include "engine/scene/scene_manager.h"

void ChapterStatus::RegisterMethods(engine::MethodTable& m) {
  m.Add("SelectChapter", &ChapterStatus::SelectChapter);
}

void ChapterStatus::Start() {
  // Overwrites any value set beforehand, which keeps the button usable whatever the saved
  // progress.
  isUnlockedByDefault = true;
  if (!button) button = GetComponent<engine::Button>();
  if (engine::Button* b = button.Get())
    b->SetInteractable(isUnlockedByDefault || GameConstants::GetChapterUnlocked(chapterNum));
}

void ChapterStatus::SelectChapter() {
  engine::SceneManager::LoadScene("LevelSelect" + std::to_string(chapterNum));
}
