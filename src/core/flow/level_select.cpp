/*
 * Provides the screen's two exits, registered by name: back to the chapters, or to the garage with
 * the origin recorded in comingFromScreen.
 */
#include "core/flow/level_select.h"

#include "core/saves/game_constants.h"
#include "engine/scene/scene_manager.h"

void LevelSelect::RegisterMethods(engine::MethodTable& m) {
  m.Add("Back", &LevelSelect::Back);
  m.Add("Garage", &LevelSelect::Garage);
}

void LevelSelect::Back() { engine::SceneManager::LoadScene("ChapterSelect"); }

void LevelSelect::Garage() {
  engine::SceneManager::LoadScene("Garage");
  GameConstants::comingFromScreen = GameConstants::AllScreens::LEVELSELECT;
}
