/*
 * Registers the builder of the "BG" scene, which makes its canvas, camera object and developer
 * panel.
 */
#include "content/scenes/menu_scenes.h"

#include "content/scenes/developer_panel.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace content {
namespace {

void BuildBackdrop() {
  // The 0 is lower than the 20 to 30 that the scenes laid over this one pass for their canvases.
  engine::GameObject* canvas = MakeCanvas("BG", 0);
  MakeFullScreen("Backdrop", canvas)
      ->gameObject()
      .AddComponent<engine::UiImage>()
      ->SetColor(engine::Color{0.1f, 0.12f, 0.2f, 1});
  engine::GameObject::Create("Main Camera")->tag = "MainCamera";
  BuildDeveloperPanel();
}

}  // namespace

void RegisterMenuScenes() { engine::SceneManager::Get().RegisterBuilder("BG", BuildBackdrop); }

}  // namespace content
