/*
 * Supplies the camera rig and touch controls that fight scenes share, as templates built in code.
 * RegisterFightRig files both builders by name and has to run before a scene asks for either.
 * PlaceGameCamera then instantiates the rig and writes the stage's limits into its CameraFollow,
 * while the touch canvas has no such helper and is instantiated by name. PlaceLevelSetUp uses no
 * template and creates its object directly.
 */
#include "content/sandbox/fight_rig.h"

#include <string>

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/camera/camera_follow.h"
#include "combat/controls/ui_button.h"
#include "combat/controls/ui_joystick.h"
#include "combat/units/physics_layers.h"
#include "content/templates/projectile_content.h"
#include "content/templates/ui_parts.h"
#include "core/flow/level_init.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {

// Returns the rig, not the camera child, because PlaceGameCamera looks for CameraFollow on the
// object it gets back. The limits keep their defaults here, as they differ from stage to stage.
engine::GameObject* BuildGameCamera() {
  engine::GameObject* rig = engine::GameObject::Create(kGameCameraTemplate);
  rig->AddComponent<CameraFollow>();
  engine::GameObject* main = engine::GameObject::Create("Main Camera", rig);
  main->tag = engine::Camera::kMainCameraTag;
  main->transform().SetLocalPosition({0, 1.1f, 0});
  auto* camera = main->AddComponent<engine::Camera>();
  camera->fieldOfView = 45;
  // Clears just the portrait layer's bit and leaves the others as they were, so portrait figures
  // stay out of the main view. For a layer numbered 3, a mask of 0xFF would become 0xF7.
  camera->cullingMask &= ~(1u << PhysicsLayers::kPortrait);
  auto* shake = main->AddComponent<CamShake>();
  shake->randomize = true;
  // The shake's strength along each axis drops in a straight line from 1 to 0 over 0.25.
  shake->camShakeX = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  shake->camShakeY = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  main->AddComponent<CamSlowMotionDelay>();
  return rig;
}

// A round on-screen button captioned with its action.
void AddButton(engine::GameObject& canvas, const char* action, engine::Vector2 at, engine::Color colour) {
  engine::GameObject* button = engine::GameObject::Create(std::string(action) + " Button", &canvas);
  auto* rect = button->AddComponent<engine::RectTransform>();
  // Positions count from the canvas's bottom right corner, so x is negative to move a button
  // inwards.
  rect->SetAnchors({1, 0}, {1, 0});
  rect->anchoredPosition = at;
  rect->sizeDelta = {130, 130};
  auto* picture = button->AddComponent<engine::UiImage>();
  picture->SetPicture("circle");
  picture->SetColor(colour);
  engine::UiText* caption = MakeLabel("Caption", button, action, 30, {}, {130, 130});
  caption->outlineColor = {0, 0, 0, 0.8f};
  auto* control = button->AddComponent<UIButton>();
  // One string serves as caption, press action and release action, so they can't drift apart.
  control->actionDown = action;
  control->actionUp = action;
}

// The joystick region at the bottom left: a ring with a knob, driving the virtual axes.
void AddJoystick(engine::GameObject& canvas) {
  engine::GameObject* region = engine::GameObject::Create("Joystick", &canvas);
  auto* rect = region->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->anchoredPosition = {240, 240};
  rect->sizeDelta = {320, 320};
  auto* ring = region->AddComponent<engine::UiImage>();
  ring->SetPicture("circle");
  ring->SetColor({1, 1, 1, 0.18f});
  engine::GameObject* knob = MakePicture("Knob", region, "circle", {1, 1, 1, 0.55f}, {}, {130, 130});
  auto* joystick = region->AddComponent<UIJoystick>();
  // Takes the knob's own transform, so the knob must be created before this point.
  joystick->handle = knob->GetComponent<engine::RectTransform>();
  joystick->radius = 100;
}

// Returns the canvas as the template's root; the buttons and joystick are its children and come
// along with it.
engine::GameObject* BuildTouchControls() {
  engine::GameObject* canvas = engine::GameObject::Create(kTouchControlsTemplate);
  canvas->AddComponent<engine::Canvas>();
  AddButton(*canvas, "Punch", {-330, 110}, {0.85f, 0.3f, 0.25f, 0.7f});
  AddButton(*canvas, "Kick", {-180, 190}, {0.95f, 0.6f, 0.2f, 0.7f});
  AddButton(*canvas, "Jump", {-110, 70}, {0.3f, 0.7f, 0.35f, 0.7f});
  AddButton(*canvas, "Defend", {-480, 80}, {0.3f, 0.5f, 0.9f, 0.7f});
  AddButton(*canvas, "Grab", {-330, 260}, {0.7f, 0.4f, 0.8f, 0.7f});
  AddJoystick(*canvas);
  return canvas;
}

}  // namespace

void RegisterFightRig() {
  engine::Templates::Get().Register(kGameCameraTemplate, BuildGameCamera);
  engine::Templates::Get().Register(kTouchControlsTemplate, BuildTouchControls);
}

// Returns the component instead of its object, so a scene can change further settings directly.
LevelInit* PlaceLevelSetUp() {
  auto* setUp = engine::GameObject::Create("LevelInit")->AddComponent<LevelInit>();
  setUp->createAudioPlayer = true;
  return setUp;
}

// As the stage runs towards -x, minLeft is normally the larger number; the fight sandbox passes 8
// and -30.
engine::GameObject* PlaceGameCamera(engine::Vector3 at, float minLeft, float maxRight) {
  engine::GameObject* rig = engine::Templates::Instantiate(kGameCameraTemplate, at);
  // Callers get null when the template yields no object, for example before RegisterFightRig has
  // run.
  if (!rig) return nullptr;
  // A rig without CameraFollow is still returned, just without limits.
  if (auto* follow = rig->GetComponent<CameraFollow>()) {
    follow->MinLeft = minLeft;
    follow->MaxRight = maxRight;
  }
  return rig;
}

}  // namespace content
