#pragma once

#include <memory>
#include <string>

#include "combat/units/physics_layers.h"
#include "content/data/catalogue_loader.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/hero_content.h"
#include "content/templates/projectile_content.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/templates.h"

// The stage the fight benchmarks share: physics and its layers, scripted input, the catalogue and hero
// templates, a wide floor and the input hub. Returns the first hero's template name.
inline std::string BuildFightStage(engine::World& world) {
  engine::BulletPhysicsWorld::Install(world);
  PhysicsLayers::Register();
  engine::InputSystem::Install(world, std::make_unique<engine::ScriptedInput>());
  auto catalogue = LoadCatalogue(BRAWLER_DATA_DIR);
  content::RegisterCatalogue(*catalogue.value);
  content::RegisterHeroTemplates(*catalogue.value, BRAWLER_DATA_DIR);
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->layer = PhysicsLayers::kEnvironment;
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {400, 1, 40};
  box->center = {0, -0.5f, 0};
  engine::Templates::Instantiate(content::kInputManagerTemplate);
  return catalogue.value->heroes.front().card.modelPrefab;
}
