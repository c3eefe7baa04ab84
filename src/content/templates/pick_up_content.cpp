/*
 * Turns each pick-up record of the weapon tables into two templates: the object lying in the world
 * and the model shown in the hand. The world object pairs a solid box, which rests on the floor,
 * with a larger trigger on a child. Both builders draw the same look, and their lambdas own copies
 * of the record, so the tables need not outlive registration. One crate controller is built up
 * front and shared by the hand models that need it.
 */
#include "content/templates/pick_up_content.h"

#include <algorithm>
#include <memory>

#include "combat/units/physics_layers.h"
#include "combat/weapons/weapon_pickup.h"
#include "content/templates/primitive_part.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

using Controller = std::shared_ptr<const engine::AnimatorController>;

constexpr float kMinRestingHeight = 0.12f;  // thinner boxes could slip through the floor when dropped
constexpr float kTriggerEdge = 0.8f;

void AddLook(engine::GameObject& object, const WeaponLook& look, engine::Vector3 size) {
  auto* mesh = object.AddComponent<engine::MeshRenderer>();
  mesh->mesh = PrimitiveKindOf(look.shape);
  mesh->size = size;
  mesh->sharedMaterial = engine::Material::Create(look.colour);
}

// A smashable crate's controller: it is carried until the smash plays.
Controller CrateController() {
  engine::AnimatorControllerDef def;
  def.name = "crate";
  def.clips = {{"Carry", 1, true, {}}, {"smashCrate", 0.35f, false, {}}};
  def.states = {{"Carry", "Carry", 1, {}, {}, {}}, {"smashCrate", "smashCrate", 1, {}, {}, {}}};
  // A new hand model starts out carried, not smashing.
  def.defaultState = "Carry";
  return engine::AnimatorController::Build(std::move(def), "crate").controller;
}

engine::GameObject* BuildPickUp(const std::string& name, const PickUpDef& def) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->layer = PhysicsLayers::kPickUp;
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->mass = 0.5f;
  body->SetFreezeRotation(true);
  const engine::Vector3 size = def.look.size;
  // Only the collider is thickened, not the mesh: a look 0.05 high gets a box 0.12 high, while one
  // 0.3 high keeps 0.3.
  root->AddComponent<engine::BoxCollider>()->size = {size.x, std::max(size.y, kMinRestingHeight), size.z};
  // The trigger sits on its own child, which keeps it apart from the solid box on the root.
  engine::GameObject* reach = engine::GameObject::Create("Reach", root);
  reach->layer = PhysicsLayers::kPickUp;
  auto* trigger = reach->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {kTriggerEdge, kTriggerEdge, kTriggerEdge};
  AddLook(*root, def.look, size);
  // Each build makes a new Weapon, so changes to one pick-up's record do not reach another built
  // from the same template.
  root->AddComponent<WeaponPickup>()->weapon = std::make_shared<Weapon>(def.weapon);
  return root;
}

// The model held in the hand: its long edge runs along the hand's forward axis.
engine::GameObject* BuildHandModel(const std::string& name, const PickUpDef& def, const Controller& crate) {
  engine::GameObject* root = engine::GameObject::Create(name);
  engine::GameObject* look = engine::GameObject::Create("Look", root);
  const engine::Vector3 size = def.look.size;
  // Swapping x and z turns the long edge forward: a look of 0.9 by 0.1 by 0.2 becomes 0.2 by 0.1
  // by 0.9.
  AddLook(*look, def.look, {size.z, size.y, size.x});
  // Only the weapon with exactly this name is animated, and only if the controller was built.
  if (def.weapon.weaponName == "CrateSmash" && crate) look->AddComponent<engine::Animator>(crate);
  return root;
}

}  // namespace

void RegisterPickUpTemplates(const WeaponsDef& weapons) {
  engine::Templates& templates = engine::Templates::Get();
  const Controller crate = CrateController();
  for (const auto& [name, def] : weapons.pickUps) {
    // Init-captures: clang 14, which builds the fuzz targets, cannot capture a structured binding.
    templates.Register(name, [name = name, def = def] { return BuildPickUp(name, def); });
    const std::string& model = def.weapon.playerHandTemplate;
    // Capturing the reference by copy stores a string of its own in the lambda.
    templates.Register(model, [model, def = def, crate] { return BuildHandModel(model, def, crate); });
  }
}

}  // namespace content
