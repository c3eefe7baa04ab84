#include "content/scenes/menu_scenes.h"

#include <string>

#include "content/scenes/developer_panel.h"
#include "content/scenes/mystery_box_scene.h"
#include "content/templates/ui_parts.h"
#include "core/flow/level_load.h"
#include "core/saves/game_constants.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {

// A menu scene and where its back button leads: another menu over "BG", or nowhere for a screen
// that lies over another one and closes itself.
struct MenuPlaceholder {
  const char* scene;
  const char* title;
  const char* backTo;
};

constexpr MenuPlaceholder kMenus[] = {
    {"Garage", "GARAGE", "MainMenu"},
    {"Store", "STORE", ""},
    {"Reward", "REWARD", ""},
};

void Back(engine::GameObject* screen, const std::string& backTo) {
  SceneLoader* loader = SceneLoader::instance.Get();
  if (backTo.empty() || !loader) {
    engine::SceneManager::UnloadScene(*screen);
    if (!backTo.empty()) engine::SceneManager::LoadScene(backTo, engine::LoadSceneMode::Additive);
    return;
  }
  loader->LoadScene("", backTo, SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, screen);
}

// The garage's ways to the screens laid over it: the daily login and the mystery box with its badge.
void AddOverlayButtons(engine::GameObject* panel) {
  for (const char* scene : {"DailyLogin", "MysteryBox"}) {
    const std::string name = scene;
    engine::Button* button = MakeButton(name + "Button", panel, "", {name == "DailyLogin" ? -250.0f : 250.0f, 0});
    auto* caption = button->GetComponentInChildren<engine::UiText>();
    caption->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(
        name == "DailyLogin" ? "dailyLogin/title" : "mysteryBox/button");
    button->onClick.AddListener([name] { engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive); });
    if (name == "MysteryBox") AddMysteryBoxBadge(&button->gameObject());
  }
}

void BuildPlaceholder(const MenuPlaceholder& menu) {
  engine::GameObject* canvas = MakeCanvas(menu.scene, menu.backTo[0] ? 10 : 20);
  engine::GameObject* panel = MakeTitledPanel(canvas, menu.title);
  engine::Button* back = MakeButton("BackButton", panel, "BACK", {0, -330});
  const std::string backTo = menu.backTo;
  back->onClick.AddListener([screen = engine::Handle<engine::GameObject>(canvas), backTo] {
    if (engine::GameObject* s = screen.Get()) Back(s, backTo);
  });
  if (std::string(menu.scene) == "Garage") AddOverlayButtons(panel);
}

void BuildBackdrop() {
  engine::GameObject* canvas = MakeCanvas("BG", 0);
  MakeFullScreen("Backdrop", canvas)
      ->gameObject()
      .AddComponent<engine::UiImage>()
      ->SetColor(engine::Color{0.1f, 0.12f, 0.2f, 1});
  engine::GameObject::Create("Main Camera")->tag = "MainCamera";
  BuildDeveloperPanel();
}

}  // namespace

void RegisterMenuScenes() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.RegisterBuilder("BG", BuildBackdrop);
  for (const MenuPlaceholder& menu : kMenus)
    scenes.RegisterBuilder(menu.scene, [menu] { BuildPlaceholder(menu); });
}

}  // namespace content
