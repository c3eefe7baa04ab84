/*
 * Starts the menu music and registers GoToGarage by name, which loads the garage and records the
 * screen the player came from.
 */
#include "core/flow/chapter_select.h"

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "engine/scene/scene_manager.h"

void ChapterSelect::RegisterMethods(engine::MethodTable& m) {
  m.Add("GoToGarage", &ChapterSelect::GoToGarage);
}

void ChapterSelect::Start() {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayMusic(AudioManager::AllMusics::MAINMENU);
}

void ChapterSelect::GoToGarage() {
  engine::SceneManager::LoadScene("Garage");
  GameConstants::comingFromScreen = GameConstants::AllScreens::CHAPTERSELECT;
}
