#include <string>

#include "combat/bosses/boss2_4.h"
#include "combat/bosses/call_player_near.h"
#include "combat/bosses/canon_controller.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/time_to_live.h"
#include "combat/weapons/area_damage.h"
#include "combat/weapons/projectile.h"
#include "content/data/boss_names.h"
#include "content/data/enemy_names.h"
#include "content/templates/boss_body.h"
#include "content/templates/boss_content.h"
#include "content/templates/primitive_part.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

constexpr const char* kBomb = "ProjectileBombBossAI";
constexpr const char* kBombBlast = "BomberBossBlast";
constexpr float kBlastSize = 2.6f;   // the width of the ground a bomb's blast covers
constexpr float kLaunchAngle = 55;    // degrees above the horizontal

// Where the bombs of each volley land, from the ledge the boss comes out on towards the hero (+x);
// the street is 8 deep.
constexpr engine::Vector3 kLandingPoints[3][3] = {
    {{3, 0, -2.2f}, {5.5f, 0, 0}, {8, 0, 2.2f}},
    {{3, 0, 2.2f}, {5.5f, 0, -1.2f}, {9, 0, 1}},
    {{2.5f, 0, 0.6f}, {6.5f, 0, 2.4f}, {10.5f, 0, -2}},
};

// A black bomb with a burning fuse: thrown with the boss's launch, it blows up where it first touches
// something, and its blast hurts and knocks down a hero inside it.
engine::GameObject* BuildBomb() {
  engine::GameObject* root = engine::GameObject::Create(kBomb);
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->useGravity = true;
  root->AddComponent<engine::BoxCollider>()->size = {0.45f, 0.45f, 0.45f};
  root->AddComponent<TimeToLive>()->LifeTime = 5;
  auto* projectile = root->AddComponent<Projectile>();
  projectile->speed = 0;
  projectile->destroyOnHit = true;
  projectile->isKnockdown = true;
  projectile->objectToSpawnOnDestroy = kBombBlast;
  projectile->soundOnDestroy = AudioManager::AllSounds::BOMBER_BLAST;
  projectile->damageBackup = DamageObject(0, nullptr);
  // The launcher comes after the projectile, so its launch is the one that carries the bomb.
  root->AddComponent<CanonController>()->_angle = kLaunchAngle;
  AddPrimitivePart(*root, engine::PrimitiveKind::Sphere, {0.45f, 0.45f, 0.45f}, {0.08f, 0.08f, 0.09f, 1}, {});
  AddPrimitivePart(*root, engine::PrimitiveKind::Sphere, {0.13f, 0.13f, 0.13f}, {1, 0.55f, 0.1f, 1}, {0, 0.27f, 0}, {}, engine::MaterialLook::SelfLit);
  return root;
}

// The blast: a burst of fire on the ground; the zone strikes the hero inside it with the bomb's damage.
engine::GameObject* BuildBlast() {
  engine::GameObject* root = engine::GameObject::Create(kBombBlast);
  auto* trigger = root->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {kBlastSize, 1.6f, kBlastSize};
  trigger->center = {0, 0.6f, 0};
  root->AddComponent<AreaDamage>();
  // The fire shows while the zone is armed; the zone then moves itself (and its fire) out of reach.
  AddPrimitivePart(*root, engine::PrimitiveKind::Sphere, {kBlastSize, 1.2f, kBlastSize}, {1, 0.45f, 0.05f, 0.85f}, {0, 0.5f, 0}, {}, engine::MaterialLook::SelfLit);
  AddPrimitivePart(*root, engine::PrimitiveKind::Cylinder, {kBlastSize, 0.03f, kBlastSize}, {0.12f, 0.1f, 0.08f, 0.8f}, {0, 0.02f, 0});
  root->AddComponent<TimeToLive>()->LifeTime = AreaDamage::kLifeTime + 0.1f;
  return root;
}

// Bombs on a belt across the boss's chest and one in its throwing hand.
void GiveBombs(EnemyAI& ai, float scale) {
  engine::GameObject& figure = ai.transform().Find("Model")->gameObject();
  AddPrimitivePart(figure, engine::PrimitiveKind::Box, {0.62f, 0.1f, 0.42f}, {0.32f, 0.22f, 0.12f, 1}, {0, 1.08f * scale, 0});
  for (float side : {-0.2f, 0.0f, 0.2f})
    AddPrimitivePart(figure, engine::PrimitiveKind::Sphere, {0.17f, 0.17f, 0.17f}, {0.08f, 0.08f, 0.09f, 1}, {side, 1.1f * scale, 0.24f});
  if (engine::GameObject* bone = ai.weaponBone.Get()) {
    AddPrimitivePart(*bone, engine::PrimitiveKind::Sphere, {0.3f, 0.3f, 0.3f}, {0.08f, 0.08f, 0.09f, 1}, {});
    AddPrimitivePart(*bone, engine::PrimitiveKind::Sphere, {0.1f, 0.1f, 0.1f}, {1, 0.55f, 0.1f, 1}, {0, 0.18f, 0}, {}, engine::MaterialLook::SelfLit);
  }
}

// The landing points, under a holder the script leaves where the boss comes out.
void MarkLandingPoints(Boss2_4& script, engine::GameObject& root) {
  engine::GameObject* holder = engine::GameObject::Create("BomberTargets", &root);
  Boss2_4::Targets* arrays[3] = {&script.targetArray1, &script.targetArray2, &script.targetArray3};
  for (int volley = 0; volley < 3; ++volley)
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* point = engine::GameObject::Create("BombTarget", holder);
      point->transform().SetLocalPosition(kLandingPoints[volley][k]);
      (*arrays[volley])[static_cast<size_t>(k)] = point;
    }
  script.targets = holder;
}

// The bomber boss: a broad demolition man in olive fatigues and a red cap, bombs on his belt.
engine::GameObject* BuildBomberBoss() {
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kBomberEnemy));
  if (!root) return nullptr;
  constexpr float kScale = 1.5f;
  engine::FigureCostume costume;
  costume.skin = {0.62f, 0.45f, 0.33f, 1};
  costume.shirt = {0.33f, 0.38f, 0.18f, 1};
  costume.trousers = {0.20f, 0.22f, 0.12f, 1};
  costume.shoes = {0.08f, 0.06f, 0.05f, 1};
  costume.hair = {0.75f, 0.08f, 0.06f, 1};
  EnemyAI* ai = MakeBossBody(*root, kBomberBoss, "Bombardier", {kScale, 6, costume});
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Boss_2_4;
  ai->walkSpeed = 1.2f;
  ai->weaponAttackInterval = 3;
  GiveBombs(*ai, kScale);
  auto* script = root->AddComponent<Boss2_4>();
  script->myEnemy = ai;
  MarkLandingPoints(*script, *root);
  root->AddComponent<CallPlayerNear>()->myEnemy = ai;
  return root;
}

}  // namespace

void RegisterBomberBossTemplates() {
  engine::Templates& templates = engine::Templates::Get();
  templates.Register(kBomb, [] { return BuildBomb(); });
  templates.Register(kBombBlast, [] { return BuildBlast(); });
  templates.Register(EnemyTemplateName(kBomberBoss), [] { return BuildBomberBoss(); });
}

}  // namespace content
