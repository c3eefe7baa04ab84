/*
 * Brings the audio back and then starts the load that replaces a frozen level. Reload runs on the
 * caller's component, while ToGarage works through the scene loader and sets the time scale back
 * to 1 once the level object is gone.
 */
#include "screens/pause/level_exit.h"

#include "core/audio/audio_manager.h"
#include "core/flow/level_load.h"
#include "core/flow/scene_loader.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace {
// Runs on the persistent scene service, which outlives the level.
engine::Routine ThawOnceGone(engine::Handle<engine::GameObject> levelObject) {
  co_await engine::WaitWhile{[levelObject] { return static_cast<bool>(levelObject); }};
  engine::Time::SetTimeScale(1);
}
}  // namespace

void LevelExit::ResumeAudio() {
  if (AudioManager* audio = AudioManager::instance.Get()) {
    audio->PauseMusicSfx(false);
    audio->UpdateMusicVolume();
  }
}

void LevelExit::Reload(engine::Component& runner, int chapter, int level) {
  ResumeAudio();
  // The reloaded level's set-up sets the time scale again.
  runner.StartCoroutine(LevelLoad::Run(chapter, level), "Reload");
}

void LevelExit::ToGarage(engine::GameObject& levelObject) {
  ResumeAudio();
  SceneLoader* loader = SceneLoader::instance.Get();
  if (!loader) {
    engine::Log::Error("no scene loader: the garage cannot be opened from this level");
    // No load will follow to end the freeze, so it is lifted here.
    engine::Time::SetTimeScale(1);
    return;
  }
  // Started on the loader, not on anything in the level, because unloading the level would take
  // the routine with it before it could restore the time scale.
  loader->StartCoroutine(ThawOnceGone(&levelObject));
  loader->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE, &levelObject, 0);
}
