/*
 * Builds a playable fight scene in code, starting from RegisterFightSandbox, which hands
 * BuildFightSandbox to the scene manager under the scene's name. The builder calls the Add
 * functions one after another, and each creates its own objects in the current world. They share
 * no state beyond the two camera limits, so what they have in common is world space: the floor's
 * top lies at y = 0 and the target stands on it. The hero is left to a PlayerSpawnPoint, and the
 * input hub comes from a template that has to be registered beforehand.
 */
#include "content/fight_sandbox.h"

#include "combat/cam_shake.h"
#include "combat/cam_slow_motion_delay.h"
#include "combat/camera_follow.h"
#include "combat/health_system.h"
#include "combat/player_spawn_point.h"
#include "combat/ui_button.h"
#include "combat/ui_joystick.h"
#include "content/catalogue_content.h"
#include "content/hero_content.h"
#include "content/projectile_content.h"
#include "content/sandbox_target.h"
#include "content/ui_parts.h"
#include "core/catalogue_loader.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {

// The left limit is the larger number because of that direction. The middle of the two is (8 - 30)
// / 2 = -11, the x on which AddFloor centres the floor.
constexpr float kStageLeft = 8, kStageRight = -30;  // camera limits; the stage runs towards -x

// With a length of 60 around x = -11 the floor spans -41 to 19, which is 11 units past each camera
// limit. Moving a limit means checking this span too.
void AddFloor() {
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->layer = engine::LayerMask::NameToLayer("Environment");
  floor->transform().SetPosition({-11, 0, 0});
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {60, 1, 8};
  // Lowering the 1 unit thick box by half its thickness puts its top face at y = 0, level with the
  // object's origin.
  box->center = {0, -0.5f, 0};
  auto* mesh = floor->AddComponent<engine::MeshRenderer>();
  mesh->mesh = engine::PrimitiveKind::Plane;
  mesh->size = {60, 1, 8};
  mesh->sharedMaterial = engine::Material::Create({0.45f, 0.48f, 0.42f, 1});
}

// The follow component sits on the rig and the shake on the camera below it, so they belong to
// separate transforms, and the camera's height of 1.1 is an offset from the rig.
void AddCamera() {
  engine::GameObject* rig = engine::GameObject::Create("GameCamera");
  auto* follow = rig->AddComponent<CameraFollow>();
  follow->MinLeft = kStageLeft;
  follow->MaxRight = kStageRight;
  engine::GameObject* main = engine::GameObject::Create("Main Camera", rig);
  main->tag = engine::Camera::kMainCameraTag;
  main->transform().SetLocalPosition({0, 1.1f, 0});
  main->AddComponent<engine::Camera>()->fieldOfView = 45;
  auto* shake = main->AddComponent<CamShake>();
  shake->randomize = true;
  // Both curves fall in a straight line from 1 at time 0 to nothing at 0.25, passing 0.5 at 0.125.
  shake->camShakeX = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  shake->camShakeY = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  main->AddComponent<CamSlowMotionDelay>();
}

void AddTarget() {
  engine::GameObject* target = engine::GameObject::Create("Training Target");
  target->tag = "Enemy";
  target->layer = 8;
  target->transform().SetPosition({-3, 0, 0});
  target->transform().SetEulerAngles({0, 90, 0});
  auto* box = target->AddComponent<engine::BoxCollider>();
  box->size = {0.6f, 1.8f, 0.6f};
  // Half the height of 1.8, so the box reaches from the floor up instead of sinking 0.9 into it.
  box->center = {0, 0.9f, 0};
  auto* health = target->AddComponent<HealthSystem>();
  // Both values are set so that the target starts full. MaxHp is also the amount SandboxTarget
  // gives back once the health is used up.
  health->MaxHp = health->CurrentHp = 300;
  target->AddComponent<SandboxTarget>();
  auto* figure = target->AddComponent<engine::FigureRenderer>();
  figure->costume.shirt = {0.35f, 0.35f, 0.38f, 1};
}

// A round on-screen button captioned with its action.
void AddButton(engine::GameObject& canvas, const char* action, engine::Vector2 at, engine::Color colour) {
  engine::GameObject* button = engine::GameObject::Create(std::string(action) + " Button", &canvas);
  auto* rect = button->AddComponent<engine::RectTransform>();
  // Both anchors are the canvas's bottom right corner, so the position counts from there: {-330,
  // 110} is 330 to the left and 110 up.
  rect->SetAnchors({1, 0}, {1, 0});
  rect->anchoredPosition = at;
  rect->sizeDelta = {130, 130};
  auto* picture = button->AddComponent<engine::UiImage>();
  picture->SetPicture("circle");
  picture->SetColor(colour);
  engine::UiText* caption = MakeLabel("Caption", button, action, 30, {}, {130, 130});
  caption->outlineColor = {0, 0, 0, 0.8f};
  auto* control = button->AddComponent<UIButton>();
  // Press and release carry the same action name, which is the caption as well, so changing the
  // text of a button also changes the action it sends.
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
  // The joystick needs the knob's transform, so the knob is made first.
  joystick->handle = knob->GetComponent<engine::RectTransform>();
  joystick->radius = 100;
}

void AddTouchControls() {
  engine::GameObject* canvas = engine::GameObject::Create(kTouchControlsTemplate);
  canvas->AddComponent<engine::Canvas>();
  AddButton(*canvas, "Punch", {-330, 110}, {0.85f, 0.3f, 0.25f, 0.7f});
  AddButton(*canvas, "Kick", {-180, 190}, {0.95f, 0.6f, 0.2f, 0.7f});
  AddButton(*canvas, "Jump", {-110, 70}, {0.3f, 0.7f, 0.35f, 0.7f});
  AddButton(*canvas, "Defend", {-480, 80}, {0.3f, 0.5f, 0.9f, 0.7f});
  AddButton(*canvas, "Grab", {-330, 260}, {0.7f, 0.4f, 0.8f, 0.7f});
  AddJoystick(*canvas);
}

// Returns nothing and keeps no pointers, as the created objects belong to the world.
void BuildFightSandbox() {
  AddFloor();
  engine::Templates::Instantiate(kInputManagerTemplate);
  engine::GameObject::Create("PlayerSpawnPoint")->AddComponent<PlayerSpawnPoint>();
  AddTarget();
  AddCamera();
  AddTouchControls();
}

}  // namespace

// Only files the builder under the scene's name; the objects are made when the scene is loaded.
void RegisterFightSandbox() {
  engine::SceneManager::Get().RegisterBuilder(kFightSandboxScene, BuildFightSandbox);
}

}  // namespace content
