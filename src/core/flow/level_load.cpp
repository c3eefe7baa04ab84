#include "core/flow/level_load.h"

#include <memory>

#include "core/flow/loading.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

std::string LevelLoad::SceneName(int chapter, int level) {
  return "Level_" + std::to_string(chapter) + "_" + std::to_string(level);
}

engine::Routine LevelLoad::Run(int chapter, int level) {
  // Entering any level ends the last win's claim on the returning stars of chapter select.
  GameConstants::levelCompleted = false;
  engine::SceneManager::LoadScene(Loading::kSceneName, engine::LoadSceneMode::Additive);
  co_await engine::NextFrame{};
  const std::string name = SceneName(chapter, level);
  if (!engine::SceneManager::Get().HasBuilder(name)) {
    // A level whose data did not load has no scene: the player stays where they are.
    engine::Log::Error(engine::Str("level ", name, " cannot be entered: its data did not load"));
    if (Loading* loading = Loading::instance.Get()) engine::Destroy(&loading->gameObject());
    engine::SceneManager::UnloadScene(Loading::kSceneName);
    co_return;
  }
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(name);
  op->allowSceneActivation = false;
  while (!op->isDone) {
    if (Loading* loading = Loading::instance.Get()) loading->UpdateLoading(op->progress);
    if (op->progress >= 0.9f) op->allowSceneActivation = true;
    co_await engine::NextFrame{};
  }
}
