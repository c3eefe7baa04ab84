#include "content/boot_scene.h"

#include "content/content.h"
#include "core/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"

namespace content {

void RegisterBootScene() {
  engine::SceneManager::Get().RegisterBuilder(kBootScene, [] {
    engine::GameObject::Create("GameConstants")->AddComponent<GameConstants>();
  });
}

}  // namespace content
