#include "content/scenes/menu_scenes.h"

#include <string>

#include "content/templates/ui_parts.h"
#include "core/developer/fps_counter.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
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
    {"DailyLogin", "DAILY LOGIN", ""},
    {"MysteryBox", "MYSTERY BOX", ""},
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

void BuildPlaceholder(const MenuPlaceholder& menu) {
  engine::GameObject* canvas = MakeCanvas(menu.scene, menu.backTo[0] ? 10 : 20);
  engine::GameObject* panel = MakeTitledPanel(canvas, menu.title);
  engine::Button* back = MakeButton("BackButton", panel, "BACK", {0, -330});
  const std::string backTo = menu.backTo;
  back->onClick.AddListener([screen = engine::Handle<engine::GameObject>(canvas), backTo] {
    if (engine::GameObject* s = screen.Get()) Back(s, backTo);
  });
}

// The hidden developer panel; it removes itself outside developer mode.
void BuildDeveloperPanel() {
  engine::GameObject* canvas = MakeCanvas("DeveloperCanvas", 200);
  engine::GameObject* panel =
      MakePicture("FPSCounter", canvas, "panel", engine::Color{0, 0, 0, 0.7f}, {-700, 300}, {460, 420});
  panel->AddComponent<engine::UiText>()->fontSize = 36;
  auto* counter = panel->AddComponent<FPSCounter>();
  MakeButton("AddCoins", panel, "+10000 COINS", {0, 110}, {400, 80})->onClick.AddCall(panel, "AddCoins");
  MakeButton("AddGems", panel, "+1000 GEMS", {0, 10}, {400, 80})->onClick.AddCall(panel, "AddGems");
  MakeButton("Hide", panel, "HIDE", {0, -170}, {400, 80})->onClick.AddCall(panel, "ShowHideCheats");
  engine::GameObject* unlock =
      MakePicture("UnlockBuild", panel, "panel/outline", engine::Color::white(), {0, -85}, {80, 80});
  engine::GameObject* check =
      MakePicture("Check", unlock, "icon/check", engine::Color::green(), {}, {64, 64});
  auto* toggle = unlock->AddComponent<engine::Toggle>();
  toggle->SetIsOnWithoutNotify(false);
  toggle->checkGraphic = check->GetComponent<engine::UiImage>();
  toggle->onValueChanged.Subscribe(counter, [panel = engine::Handle<engine::GameObject>(panel)](bool on) {
    if (engine::GameObject* p = panel.Get()) p->SendMessage("LockUnlockValueChanged", on);
  });
  counter->unlockBuildToggle = toggle;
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
