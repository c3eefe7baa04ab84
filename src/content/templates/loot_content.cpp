/*
 * Builds the pooled and dropped objects of a level from primitive shapes and registers a builder
 * for each under its template name. Coin, gem and life share one physical base and differ in
 * collectable type, landing box and looks. The coin bundle instead carries a screen label that its
 * CoinFromEnemy component writes to, while the hit effect and the broken crate are plain shapes
 * ended by a TimeToLive timer.
 */
#include "content/templates/loot_content.h"

#include <initializer_list>
#include <string>

#include "combat/pickups/coin_from_enemy.h"
#include "combat/pickups/collectable_coin.h"
#include "combat/units/physics_layers.h"
#include "combat/units/time_to_live.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/primitive_part.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveKind;
using engine::Vector3;
using Type = CollectableCoin::collectableTypes;

constexpr Color kGold{1.0f, 0.78f, 0.15f, 1};
constexpr Color kGemBlue{0.2f, 0.85f, 1.0f, 1};
constexpr Color kLifeRed{0.9f, 0.12f, 0.15f, 1};
constexpr Color kWood{0.55f, 0.36f, 0.18f, 1};
// Edge of the cubic reach. Around a coin 0.36 wide it extends 0.22 past each side, so collecting
// starts before the solid box is touched.
constexpr float kReachEdge = 0.8f;

// A pick-up that flies out and is collected: a body with a solid box to land on (fighters pass
// through it) and a reach that only the hero and the floor touch.
GameObject* BuildCollectable(const char* name, Type type, Vector3 box) {
  GameObject* root = GameObject::Create(name);
  root->layer = PhysicsLayers::kPickUp;
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->mass = 4;
  // Without this the body would tumble on landing, and the coin would no longer stand face on.
  body->SetFreezeRotation(true);
  root->AddComponent<engine::BoxCollider>()->size = box;
  // A layer belongs to a whole object, so the reach needs a child of its own to collide by
  // different rules from the solid box on the root.
  GameObject* reach = GameObject::Create("Reach", root);
  reach->layer = PhysicsLayers::kCollectable;
  auto* trigger = reach->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {kReachEdge, kReachEdge, kReachEdge};
  root->AddComponent<CollectableCoin>()->type = type;
  return root;
}

GameObject* BuildCoin() {
  // The box is 0.12 deep, twice the disc's 0.06 thickness, while its width and height match the
  // disc's 0.36 diameter.
  GameObject* root = BuildCollectable(kCoinTemplate, Type::COIN, {0.36f, 0.36f, 0.12f});
  // A disc standing face on to the camera.
  AddPrimitivePart(*root, PrimitiveKind::Cylinder, {0.36f, 0.06f, 0.36f}, kGold, {}, {90, 0, 0},
                   engine::MaterialLook::SelfLit);
  return root;
}

GameObject* BuildGem() {
  GameObject* root = BuildCollectable(kGemTemplate, Type::GEM, {0.3f, 0.36f, 0.3f});
  // Tilting the cube by 45 degrees about two axes stands it on a corner, so it reads as a cut
  // stone.
  AddPrimitivePart(*root, PrimitiveKind::Box, {0.24f, 0.24f, 0.24f}, kGemBlue, {}, {45, 0, 45});
  return root;
}

GameObject* BuildLife() {
  GameObject* root = BuildCollectable(kLifeTemplate, Type::LIFE, {0.4f, 0.36f, 0.2f});
  // A heart: two round lobes over a point.
  AddPrimitivePart(*root, PrimitiveKind::Sphere, {0.22f, 0.22f, 0.14f}, kLifeRed, {-0.08f, 0.06f, 0});
  AddPrimitivePart(*root, PrimitiveKind::Sphere, {0.22f, 0.22f, 0.14f}, kLifeRed, {0.08f, 0.06f, 0});
  // Turned by 45 degrees, the 0.2 square has a half diagonal of about 0.14, so its lower corner
  // reaches -0.04 - 0.14 = -0.18. That is also the bottom of the 0.36 high landing box, so the
  // heart's point rests on the floor.
  AddPrimitivePart(*root, PrimitiveKind::Box, {0.2f, 0.2f, 0.13f}, kLifeRed, {0, -0.04f, 0}, {0, 0, 45});
  return root;
}

// A little stack of coins with its count over it on the screen.
GameObject* BuildCoinBundle() {
  GameObject* root = GameObject::Create(kEnemyCoinTemplate);
  // Coins rise by 0.06 each, a little more than their 0.05 thickness, and the middle one is
  // shifted 0.03 sideways: (0, 0), (0.03, 0.06), (0, 0.12). The stack therefore looks uneven and
  // its faces don't overlap.
  for (int i = 0; i < 3; ++i)
    AddPrimitivePart(*root, PrimitiveKind::Cylinder, {0.3f, 0.05f, 0.3f}, kGold,
                     {0.03f * static_cast<float>(i % 2), 0.06f * static_cast<float>(i), 0}, {},
                     engine::MaterialLook::SelfLit);
  GameObject* canvas = GameObject::Create("Label", root);
  canvas->AddComponent<engine::Canvas>()->sortOrder = 5;
  GameObject* textObject = GameObject::Create("Count", canvas);
  auto* rect = textObject->AddComponent<engine::RectTransform>();
  // Both anchors are the canvas's bottom left corner, so the label's position is counted from
  // there and its 200 x 60 size stays fixed.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->sizeDelta = {200, 60};
  auto* text = textObject->AddComponent<engine::UiText>();
  text->fontSize = 40;
  text->SetColor(kGold);
  text->outlineColor = {0.2f, 0.12f, 0, 1};
  // The count floats over the game view and must not swallow presses meant for controls beneath
  // it.
  text->raycastTarget = false;
  root->AddComponent<CoinFromEnemy>()->textMesh = text;
  return root;
}

// A short white flash where a blow lands; it parks itself back in the pool.
GameObject* BuildHitEffect() {
  GameObject* root = GameObject::Create(kHitEffectTemplate);
  AddPrimitivePart(*root, PrimitiveKind::Sphere, {0.45f, 0.45f, 0.45f}, {1, 0.95f, 0.7f, 0.8f}, {}, {},
                   engine::MaterialLook::SelfLit);
  auto* life = root->AddComponent<TimeToLive>();
  life->LifeTime = 0.12f;
  // Expiry switches the object off rather than destroying it, which lets the pool hand it out
  // again.
  life->disableOnTime = true;
  return root;
}

// The planks a crate breaks into, lying where it stood for a few seconds.
GameObject* BuildBrokenCrate() {
  GameObject* root = GameObject::Create(kDestroyedCrateTemplate);
  const std::initializer_list<std::pair<Vector3, float>> planks = {{{-0.35f, 0.04f, 0.1f}, 20},
                                                                   {{0.3f, 0.04f, -0.2f}, -35},
                                                                   {{0.05f, 0.04f, 0.35f}, 80},
                                                                   {{0.1f, 0.12f, -0.05f}, 10}};
  // Each plank is 0.07 thick, so the three centred at 0.04 lie just above the ground, from 0.005
  // to 0.075. The fourth, centred at 0.12, starts at 0.085 and rests across them. The second
  // number of each pair is the turn about the vertical axis in degrees.
  for (const auto& [at, yaw] : planks)
    AddPrimitivePart(*root, PrimitiveKind::Box, {0.7f, 0.07f, 0.16f}, kWood, at, {0, yaw, 0});
  auto* life = root->AddComponent<TimeToLive>();
  life->LifeTime = 4;
  life->disableOnTime = true;
  return root;
}

}  // namespace

void RegisterLootTemplates() {
  engine::Templates& templates = engine::Templates::Get();
  // Each key is the same constant the builder uses to name its root object, so the two stay in
  // step if a name changes.
  templates.Register(kCoinTemplate, BuildCoin);
  templates.Register(kGemTemplate, BuildGem);
  templates.Register(kLifeTemplate, BuildLife);
  templates.Register(kEnemyCoinTemplate, BuildCoinBundle);
  templates.Register(kHitEffectTemplate, BuildHitEffect);
  templates.Register(kDestroyedCrateTemplate, BuildBrokenCrate);
}

}  // namespace content
