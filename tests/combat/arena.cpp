/*
 * Builds the world that combat tests fight in and lets them spawn, press buttons and count objects
 * there. The constructor sets up physics, layers, input and hero templates, then the floor and the
 * input hub; the spawn and button methods rely on that.
 */
#include "combat/arena.h"

#include <gtest/gtest.h>

#include "combat/controls/input_manager.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "content/data/catalogue_loader.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/hero_content.h"
#include "content/templates/projectile_content.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace combat_test {

Arena::Arena(uint64_t seed) : t(seed) {
  engine::BulletPhysicsWorld::Install(world());
  PhysicsLayers::Register();
  auto source = std::make_unique<engine::ScriptedInput>();
  // The pointer is taken before the move hands ownership to the input system; frame() reads
  // through it later.
  script_ = source.get();
  engine::InputSystem::Install(world(), std::move(source));
  auto catalogue = LoadCatalogue(BRAWLER_DATA_DIR);
  EXPECT_TRUE(catalogue.ok());
  content::RegisterCatalogue(*catalogue.value);
  EXPECT_TRUE(content::RegisterHeroTemplates(*catalogue.value, BRAWLER_DATA_DIR).empty());
  // Kept as a string of its own, since the local catalogue ends with the constructor.
  heroTemplate_ = catalogue.value->heroes.front().card.modelPrefab;
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->layer = PhysicsLayers::kEnvironment;
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {400, 1, 40};
  // Half of the 1-unit height below zero puts the top of the floor at y = 0.
  box->center = {0, -0.5f, 0};
  engine::Templates::Instantiate(content::kInputManagerTemplate);
}

engine::GameObject* Arena::SpawnHero(engine::Vector3 at) {
  // A later call replaces hero_, so combat(), movement() and hero() then mean the newest hero;
  // before the first call it is null.
  hero_ = engine::Templates::Instantiate(heroTemplate_, at);
  return hero_;
}

SandboxTarget* Arena::SpawnTarget(engine::Vector3 at, int hp) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->tag = "Enemy";
  target->layer = PhysicsLayers::kEnemy;
  target->transform().SetPosition(at);
  auto* box = target->AddComponent<engine::BoxCollider>();
  box->size = {0.6f, 1.8f, 0.6f};
  // Half of 1.8, so the box stands on the given position.
  box->center = {0, 0.9f, 0};
  if (hp > 0) {
    auto* health = target->AddComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = hp;
  }
  return target->AddComponent<SandboxTarget>();
}

void Arena::Press(const std::string& action) {
  InputManager::instance->OnTouchScreenInputEvent(action, BUTTONSTATE::PRESS);
}
void Arena::Release(const std::string& action) {
  InputManager::instance->OnTouchScreenInputEvent(action, BUTTONSTATE::RELEASE);
}

int64_t Arena::frame() const { return script_->framesSampled(); }

int Arena::Count(const std::string& name) {
  int n = 0;
  // Objects waiting to be destroyed can still be listed, so they are left out.
  for (engine::GameObject* o : world().Objects())
    if (o->name == name && !o->destroyPending()) ++n;
  return n;
}

}  // namespace combat_test
