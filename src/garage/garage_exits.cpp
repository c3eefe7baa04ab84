/*
 * Handles the ways out of the garage and the turning of the hero by dragging. Leaving for another
 * screen goes through the SceneLoader and destroys the shown hero, while the settings and the
 * mystery box load on top of the garage with its canvas hidden. Each frame Update passes to
 * TurnHero, which keeps the drag's state in dragActive and lastMousePositon between frames.
 */
#include <cmath>

#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/store/settings.h"
#include "engine/store/settings_store.h"
#include "garage/garage.h"
#include "garage/garage_effects.h"

using GC = GameConstants;

namespace {

void Leave(engine::GameObject& garage, const char* scene) {
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("", scene, SceneLoader::ALLLoadSceneMode::UNLOAD_AND_LOAD, &garage);
}

// A scene that is already there is not loaded again, so repeated taps do not stack copies of it.
void OpenOver(const char* scene) {
  if (!engine::SceneManager::GetSceneByName(scene).valid())
    engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
}

}  // namespace

void Garage::OnClickChapterSelectButton() {
  PlayButtonEffect();
  Leave(gameObject(), "ChapterSelect");
  if (engine::GameObject* hero = currentHero.Get()) engine::Destroy(hero);
}

void Garage::BackToChapterSelectButton() {
  GC::comingFromScreen = GC::AllScreens::GARAGE;
  if (engine::GameObject* button = backButton.Get()) GarageEffects::Pop(button, 0.8f);
  if (engine::GameObject* hero = currentHero.Get()) engine::Destroy(hero);
  Leave(gameObject(), "MainMenu");
  if (!firstTime.Get()) PlayButtonEffect();
}

void Garage::OnClickSettingButtons() {
  ToggleGarageCanvas(false);
  OpenOver("Settings");
}

void Garage::OnClickMysteryBoxButton() {
  PlayButtonEffect();
  ToggleGarageCanvas(false);
  OpenOver("MysteryBox");
}

void Garage::ShowQuitGameObject() {
  PlayButtonEffect();
  if (engine::GameObject* dialog = quitGameObject.Get()) dialog->SetActive(true);
}

void Garage::QuitGameYes() {
  PlayButtonEffect();
  // Whatever was written without an explicit save reaches the disk before the game ends.
  engine::Settings().Save();
  engine::Application::Quit();
}

void Garage::QuitGameNo() {
  PlayButtonEffect();
  if (engine::GameObject* dialog = quitGameObject.Get()) dialog->SetActive(false);
}

void Garage::Update() { TurnHero(); }

void Garage::TurnHero() {
  engine::GameObject* hero = currentHero.Get();
  const engine::Camera* camera = heroCamera.Get();
  const engine::RectTransform* view = heroView.Get();
  const engine::UiSystem* ui = engine::UiSystem::Current();
  if (!hero || !camera || !view || !ui || !hero->activeInHierarchy()) return;
  // The pointer over the view, as a point of the picture the hero's camera draws.
  const engine::Rect area = view->rect();
  const engine::Vector2 local = ui->ScreenToLocal(*view, engine::Input::mousePosition());
  // The position as a fraction of the view: in a view 400 wide whose left edge is at -200, a local
  // x of 0 gives u 0.5, the middle of the camera's picture.
  const float u = (local.x - area.x) / area.width, v = (local.y - area.y) / area.height;
  const engine::Vector3 at = hero->transform().position();
  // The pointer has no depth of its own, so it takes the hero's; otherwise its distance from the
  // hero could not be compared in world units.
  const float depth = camera->WorldToCameraPoint(at).z;
  const engine::Vector3 world = camera->ScreenToWorldPoint(
      {u * static_cast<float>(camera->pixelWidth()), v * static_cast<float>(camera->pixelHeight()), depth});
  // Points on the plane through the hero facing the camera, x to the picture's right and y up.
  const engine::Vector3 pointer = camera->WorldToCameraPoint(world);
  const engine::Vector3 middle = camera->WorldToCameraPoint(at + engine::Vector3{0, turnBoxHeight, 0});
  const engine::Vector2 p{pointer.x, pointer.y};
  screenToWorldPosition = p;
  const engine::Vector2 centre{middle.x, middle.y};
  // The hero reacts only within a square reaching range to each side of the centre. Leaving it
  // ends the drag, and coming back with the button still held does not resume it; that takes a new
  // press.
  if (std::fabs(p.x - centre.x) >= range || std::fabs(p.y - centre.y) >= range) {
    dragActive = false;
    return;
  }
  if (engine::Input::GetMouseButtonDown() && !dragActive) {
    dragActive = true;
    startMousePositon = lastMousePositon = p;
  } else if (engine::Input::GetMouseButton() && dragActive) {
    currentMousePositon = p;
    if (p.x == lastMousePositon.x && p.y == lastMousePositon.y) return;
    const engine::Vector3 angles = hero->transform().eulerAngles();
    someRotation = {angles.x, p.x > lastMousePositon.x ? angles.y - 20 : angles.y + 20};
    // Covers a part of the 20 degree step that depends on the frame time: at 60 frames per second
    // t is about 0.33, a turn of some 6.7 degrees, and from 0.05 s upwards the whole step is
    // taken.
    const float t = std::min(1.0f, engine::Time::DeltaTime() * 20);
    hero->transform().SetEulerAngles({angles.x + (someRotation.x - angles.x) * t,
                                      angles.y + (someRotation.y - angles.y) * t, 0});
    lastMousePositon = p;
  }
}
