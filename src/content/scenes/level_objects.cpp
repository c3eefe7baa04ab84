/*
 * Turns the lists of a level's object definitions into game objects. Each builder assembles the
 * colliders, the primitive shapes and the gameplay component of one kind of object, and copies the
 * definition's settings into that component. Nothing is returned: the objects live on in the
 * current scene. Props that stand on the floor are given by their base point and raised by half
 * their height, while kill boxes and barriers are given by their centre.
 */
#include "content/scenes/level_objects.h"

#include <memory>

#include "combat/pickups/barrier.h"
#include "combat/pickups/breakable_object.h"
#include "combat/pickups/crate.h"
#include "combat/pickups/health_pickup.h"
#include "combat/pickups/kill_box.h"
#include "combat/pickups/swing_trap.h"
#include "combat/pickups/training_dummy.h"
#include "combat/units/physics_layers.h"
#include "content/templates/primitive_part.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveKind;
using engine::Vector3;

constexpr Color kWood{0.6f, 0.42f, 0.22f, 1};
constexpr Color kBarrelBlue{0.25f, 0.4f, 0.55f, 1};
constexpr Color kSteel{0.35f, 0.35f, 0.4f, 1};
constexpr Color kWeight{0.2f, 0.2f, 0.22f, 1};

// Makes an unseen blocking box whose position is its centre. Callers add the looks and, where the
// object should move, a body.
GameObject* Solid(const char* name, Vector3 at, Vector3 size, int layer) {
  GameObject* object = GameObject::Create(name);
  object->layer = layer;
  object->transform().SetPosition(at);
  object->AddComponent<engine::BoxCollider>()->size = size;
  return object;
}

void BuildKillBox(const KillBoxDef& def) {
  GameObject* object = Solid("KillBox", def.box.center, def.box.size, PhysicsLayers::kDefault);
  // Solid makes a blocking box; as a trigger it lets units in, so that they can be noticed inside
  // it.
  object->GetComponent<engine::BoxCollider>()->isTrigger = true;
  auto* kill = object->AddComponent<KillBox>();
  kill->RestartOnPlayerKill = def.restartOnPlayerKill;
  kill->RestartOnEnemyKill = def.restartOnEnemyKill;
}

// A swing there and back in 2.4 s.
std::shared_ptr<const engine::AnimatorController> SwingController() {
  // A single state without transitions, so the animator has nothing else to switch to once it
  // runs.
  engine::AnimatorControllerDef def;
  def.name = "swingTrap";
  def.clips = {{"Swing", 2.4f, true, {}}};
  def.states = {{"Swing", "Swing", 1, {}, {}, {}}};
  return engine::AnimatorController::Build(std::move(def), "swingTrap").controller;
}

// A gantry beam over the street with a weight on a rod; the pivot's kinematic body carries the
// weight's trigger.
void BuildSwingTrap(const SwingTrapDef& def) {
  // The beam is an object of its own and not a child of the pivot, so it stays still while the
  // pivot swings.
  GameObject* beam = GameObject::Create("SwingTrapBeam");
  beam->transform().SetPosition(def.pivot + Vector3{0, 0.15f, 0});
  AddPrimitivePart(*beam, PrimitiveKind::Box, {1.6f, 0.2f, 0.4f}, kSteel);
  GameObject* pivot = GameObject::Create("SwingTrap");
  pivot->transform().SetPosition(def.pivot);
  // Kinematic, so that gravity and collisions leave the pivot alone and only the swing moves it.
  pivot->AddComponent<engine::Rigidbody>()->isKinematic = true;
  // The rod is centred half its length below the pivot. With length 3 it runs from 0 to -3, where
  // the weight hangs.
  AddPrimitivePart(*pivot, PrimitiveKind::Cylinder, {0.08f, def.length, 0.08f}, kSteel,
                   {0, -def.length / 2, 0});
  GameObject* weight = GameObject::Create("Weight", pivot);
  weight->transform().SetLocalPosition({0, -def.length, 0});
  auto* trigger = weight->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {0.8f, 0.8f, 0.8f};
  AddPrimitivePart(*weight, PrimitiveKind::Sphere, {0.8f, 0.8f, 0.8f}, kWeight);
  auto* swing = pivot->AddComponent<engine::Animator>(SwingController());
  // The animator starts switched off and is handed to the trap together with offsetTime, so traps
  // with different offsets need not swing in step.
  swing->SetEnabled(false);
  auto* trap = pivot->AddComponent<SwingTrap>();
  trap->offsetTime = def.offsetTime;
  trap->damage = def.damage;
  trap->aiDamage = def.aiDamage;
  trap->animator = swing;
}

void BuildBarrier(const BarrierDef& def) {
  GameObject* object = Solid("Barrier", def.box.center, def.box.size, PhysicsLayers::kEnvironment);
  auto* look = object->AddComponent<engine::MeshRenderer>();
  look->size = def.box.size;
  // With alpha 0 the barrier blocks from the start but cannot be seen. The Barrier component gets
  // the renderer, whose size matches the collider, so whatever it shows is exactly what blocks.
  look->SetMaterial(engine::Material::Create({1, 1, 1, 0}));
  object->AddComponent<Barrier>()->look = look;
}

void BuildBreakable(const BreakableDef& def) {
  const bool crate = def.kind == BreakableKind::Crate;
  // One size serves the collider, the shape and the lift off the floor: a barrel 1.2 high has its
  // centre at 0.6. Its collider is still a box, so the corners reach past the round shape.
  const Vector3 size = crate ? Vector3{0.9f, 0.9f, 0.9f} : Vector3{0.8f, 1.2f, 0.8f};
  GameObject* object = Solid(crate ? "BreakableCrate" : "BreakableBarrel",
                             def.position + Vector3{0, size.y / 2, 0}, size, PhysicsLayers::kItem);
  AddPrimitivePart(*object, crate ? PrimitiveKind::Box : PrimitiveKind::Cylinder, size,
                   crate ? kWood : kBarrelBlue);
  auto* breakable = object->AddComponent<BreakableObject>();
  breakable->hitSFX = "HeavyHit";
  breakable->destroyOnHit = def.destroyOnHit;
  breakable->orientToImpactDir = true;
}

void BuildLooseCrate(Vector3 at) {
  constexpr float kEdge = 0.8f;
  GameObject* object =
      Solid("LooseCrate", at + Vector3{0, kEdge / 2, 0}, {kEdge, kEdge, kEdge}, PhysicsLayers::kItem);
  // The crate can be shoved and can fall, but it never tips over.
  object->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
  AddPrimitivePart(*object, PrimitiveKind::Box, {kEdge, kEdge, kEdge}, {0.5f, 0.34f, 0.16f, 1});
  object->AddComponent<Crate>();
}

// Idle until struck; a hit plays a short reaction.
std::shared_ptr<const engine::AnimatorController> DummyController() {
  engine::AnimatorControllerDef def;
  def.name = "trainingDummy";
  def.parameters = {{"Hit", engine::AnimatorParameterType::Trigger}};
  def.clips = {{"Idle", 1, true, {}}, {"Hit", 0.3f, false, {}}};
  // The way back has no condition, so the reaction returns to Idle by itself once its 0.3 s have
  // played.
  engine::AnimatorTransitionDef back{"Idle", {}, 1.0f};
  def.states = {{"Idle", "Idle", 1, {}, {}, {}}, {"Hit", "Hit", 1, {back}, {}, {}}};
  // Leads to the reaction from any state, so no state has to list the trigger itself. "Hit" names
  // the trigger, the clip and the state alike.
  def.anyStateTransitions = {{"Hit", {{"Hit", engine::AnimatorConditionMode::If, 0}}, {}, true}};
  return engine::AnimatorController::Build(std::move(def), "trainingDummy").controller;
}

// A padded post on a heavy foot: the hero's blows push it along.
void BuildTrainingDummy(Vector3 at) {
  GameObject* object =
      Solid("TrainingDummy", at + Vector3{0, 0.9f, 0}, {0.6f, 1.8f, 0.6f}, PhysicsLayers::kItem);
  auto* body = object->AddComponent<engine::Rigidbody>();
  // The mass and the drag keep each push short, and frozen rotation keeps the post upright.
  body->mass = 20;
  body->drag = 4;
  body->SetFreezeRotation(true);
  // Offsets count from the collider's centre, 0.9 above the floor. The foot's underside is at
  // -0.82 - 0.075 = -0.895, just above the floor at -0.9. Neighbouring parts overlap slightly so
  // that no gap shows.
  AddPrimitivePart(*object, PrimitiveKind::Cylinder, {0.7f, 0.15f, 0.7f}, kSteel, {0, -0.82f, 0});
  AddPrimitivePart(*object, PrimitiveKind::Cylinder, {0.12f, 0.6f, 0.12f}, kWood, {0, -0.5f, 0});
  AddPrimitivePart(*object, PrimitiveKind::Capsule, {0.55f, 0.9f, 0.55f}, {0.85f, 0.75f, 0.5f, 1},
                   {0, 0.2f, 0});
  AddPrimitivePart(*object, PrimitiveKind::Sphere, {0.38f, 0.38f, 0.38f}, {0.85f, 0.75f, 0.5f, 1},
                   {0, 0.78f, 0});
  object->AddComponent<engine::Animator>(DummyController());
  object->AddComponent<TrainingDummy>()->HitSound = "EnemyHit";
}

// A white box with a red cross.
void BuildHealthPickup(const HealthPickupDef& def) {
  GameObject* object = GameObject::Create("HealthPickup");
  // Half of the box's height of 0.4, so it rests on the given point.
  object->transform().SetPosition(def.position + Vector3{0, 0.2f, 0});
  AddPrimitivePart(*object, PrimitiveKind::Box, {0.5f, 0.4f, 0.4f}, {0.95f, 0.95f, 0.95f, 1});
  // The two bars of the cross are 0.42 deep against the box's 0.4. They stand out by 0.01 at front
  // and back, so red and white faces never share a plane and flicker.
  AddPrimitivePart(*object, PrimitiveKind::Box, {0.32f, 0.1f, 0.42f}, {0.85f, 0.1f, 0.1f, 1}, {0, 0.05f, 0});
  AddPrimitivePart(*object, PrimitiveKind::Box, {0.1f, 0.32f, 0.42f}, {0.85f, 0.1f, 0.1f, 1}, {0, 0.05f, 0});
  auto* pickUp = object->AddComponent<HealthPickup>();
  pickUp->RestoreHP = def.restoreHP;
  pickUp->pickupSFX = "WeaponPickup";
}

}  // namespace

// An empty list builds nothing. No builder looks for another's objects, so the order of the loops
// is free.
void BuildLevelObjects(const LevelObjectsDef& objects) {
  for (const KillBoxDef& def : objects.killBoxes) BuildKillBox(def);
  for (const SwingTrapDef& def : objects.swingTraps) BuildSwingTrap(def);
  for (const BarrierDef& def : objects.barriers) BuildBarrier(def);
  for (const BreakableDef& def : objects.breakables) BuildBreakable(def);
  for (Vector3 at : objects.crates) BuildLooseCrate(at);
  for (Vector3 at : objects.trainingDummies) BuildTrainingDummy(at);
  for (const HealthPickupDef& def : objects.healthPickups) BuildHealthPickup(def);
}

}  // namespace content
