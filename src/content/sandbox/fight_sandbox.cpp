/*
 * Assembles the fight sandbox from its own floor and target plus the shared pieces of the fight
 * rig. RegisterFightSandbox files BuildFightSandbox with the scene manager, and the builder
 * creates its objects in the current world. The input hub, camera rig and touch canvas are looked
 * up as templates, so their registration has to come before the scene is loaded.
 */
#include "content/sandbox/fight_sandbox.h"

#include "combat/hero/player_spawn_point.h"
#include "combat/units/figure_moves.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "content/sandbox/fight_rig.h"
#include "content/sandbox/sandbox_target.h"
#include "content/templates/projectile_content.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

constexpr float kStageLeft = 8, kStageRight = -30;  // camera limits; the stage runs towards -x

// The floor covers x from -41 to 19, so it runs 11 units past the camera limits of -30 and 8 at
// either end. Its box is lowered by half its thickness to bring the top to y = 0.
void AddFloor() {
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->layer = PhysicsLayers::kEnvironment;
  floor->transform().SetPosition({-11, 0, 0});
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {60, 1, 8};
  box->center = {0, -0.5f, 0};
  auto* mesh = floor->AddComponent<engine::MeshRenderer>();
  mesh->mesh = engine::PrimitiveKind::Plane;
  mesh->size = {60, 1, 8};
  mesh->sharedMaterial = engine::Material::Create({0.45f, 0.48f, 0.42f, 1});
}


// The collision box is 1.8 high and raised by 0.9, so its bottom rests on the floor at the
// target's origin.
void AddTarget() {
  engine::GameObject* target = engine::GameObject::Create("Training Target");
  target->tag = "Enemy";
  target->layer = PhysicsLayers::kEnemy;
  target->transform().SetPosition({-3, 0, 0});
  target->transform().SetEulerAngles({0, 90, 0});
  auto* box = target->AddComponent<engine::BoxCollider>();
  box->size = {0.6f, 1.8f, 0.6f};
  box->center = {0, 0.9f, 0};
  auto* health = target->AddComponent<HealthSystem>();
  health->MaxHp = health->CurrentHp = 300;
  target->AddComponent<SandboxTarget>();
  auto* figure = target->AddComponent<engine::FigureRenderer>();
  figure->pose = FigureMoves::Name(FigureMove::Idle);
  figure->costume.shirt = {0.35f, 0.35f, 0.38f, 1};
}

void BuildFightSandbox() {
  AddFloor();
  engine::Templates::Instantiate(kInputManagerTemplate);
  engine::GameObject::Create("PlayerSpawnPoint")->AddComponent<PlayerSpawnPoint>();
  AddTarget();
  // The limits are handed over here because the shared rig has none of its own for this stage.
  PlaceGameCamera({0, 0, 0}, kStageLeft, kStageRight);
  engine::Templates::Instantiate(kTouchControlsTemplate);
  PlaceLevelSetUp();
}

}  // namespace

void RegisterFightSandbox() {
  engine::SceneManager::Get().RegisterBuilder(kFightSandboxScene, BuildFightSandbox);
}

}  // namespace content
