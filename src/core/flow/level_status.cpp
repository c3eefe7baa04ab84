/*
 * Tints a level button that is already complete and, through the registered StartLevel, enters its
 * level.
 */
#include "core/flow/level_status.h"

#include "core/saves/game_constants.h"
#include "core/flow/level_load.h"

void LevelStatus::RegisterMethods(engine::MethodTable& m) { m.Add("StartLevel", &LevelStatus::StartLevel); }

void LevelStatus::Start() {
  unlockedByDefault = true;
  if (!image) image = GetComponent<engine::UiImage>();
  // Without a picture the tint is skipped, and the button can still start its level.
  if (engine::UiImage* picture = image.Get();
      picture && GameConstants::GetLevelComplete(chapterNum, levelNumber))
    picture->SetColor(engine::Color::green());
}

void LevelStatus::StartLevel() { StartCoroutine(LevelLoad::Run(chapterNum, levelNumber), "LevelLoad"); }
