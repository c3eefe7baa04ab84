#include "combat/bosses/boss2_9.h"
#include "combat/bosses/call_player_near.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/time_to_live.h"
#include "combat/weapons/projectile.h"
#include "content/data/boss_names.h"
#include "content/data/enemy_names.h"
#include "content/templates/boss_body.h"
#include "content/templates/boss_content.h"
#include "content/templates/primitive_part.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

using engine::PrimitiveKind;
constexpr engine::MaterialLook kGlow = engine::MaterialLook::SelfLit;
constexpr const char* kMissile = "MissileBoss";
constexpr float kScale = 1.45f;
constexpr engine::Color kLaserRed{1, 0.08f, 0.05f, 0.9f};

// The missile spots, from the far station towards the hero (+x); the street is 8 deep.
constexpr engine::Vector3 kMissileSpots[] = {{2, 0, -2}, {4.5f, 0, 1.8f}, {7, 0, -0.8f}, {9.5f, 0, 2.2f}, {12, 0, -1.8f}};

// The missile's strike: a burst of fire filling its box for a moment; the box is the boss's to size.
engine::GameObject* BuildMissile() {
  engine::GameObject* root = engine::GameObject::Create(kMissile);
  root->AddComponent<engine::Rigidbody>()->useGravity = false;
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->size = {Boss2_9::kMissileBox, Boss2_9::kMissileBox, Boss2_9::kMissileBox};
  box->isTrigger = true;
  root->AddComponent<TimeToLive>()->LifeTime = 0.6f;
  auto* projectile = root->AddComponent<Projectile>();
  projectile->speed = 0;
  projectile->isAIProjectile = true;
  projectile->isBossMissile = true;
  projectile->isKnockdown = true;
  projectile->ignoreEnemyLayer = true;
  projectile->soundOnDestroy = AudioManager::AllSounds::BOMBER_BLAST;
  AddPrimitivePart(*root, PrimitiveKind::Sphere, {3, 2.2f, 3}, {1, 0.5f, 0.08f, 0.85f}, {0, 1, 0}, {}, kGlow);
  AddPrimitivePart(*root, PrimitiveKind::Cylinder, {0.35f, 1.6f, 0.35f}, {0.3f, 0.32f, 0.3f, 1}, {0, 2.6f, 0});
  return root;
}

// A heavy machine gun held at the hip: barrel, body and drum.
void GiveMachineGun(EnemyAI& ai) {
  engine::GameObject* bone = ai.weaponBone.Get();
  if (!bone) return;
  AddPrimitivePart(*bone, PrimitiveKind::Box, {0.16f, 0.2f, 0.55f}, {0.15f, 0.15f, 0.17f, 1}, {0, 0, 0.1f});
  AddPrimitivePart(*bone, PrimitiveKind::Cylinder, {0.07f, 0.7f, 0.07f}, {0.1f, 0.1f, 0.11f, 1}, {0, 0.02f, 0.6f},
                   {90, 0, 0});
  AddPrimitivePart(*bone, PrimitiveKind::Cylinder, {0.26f, 0.12f, 0.26f}, {0.35f, 0.3f, 0.12f, 1}, {0.14f, -0.08f, 0.1f},
                   {0, 0, 90});
}

// The laser: from lazerStart along its right axis, a thin red beam (stretched each frame to what it
// meets) and a red glow there.
void GiveLaser(Boss2_9& script, engine::GameObject& root) {
  engine::GameObject* start = engine::GameObject::Create("LazerStart", &root);
  start->transform().SetLocalPosition({0.5f, 1.05f * kScale, 0});
  engine::GameObject* line = engine::GameObject::Create("AttackLine", start);
  engine::GameObject* beam = engine::GameObject::Create("Lazer", line);
  auto* look = beam->AddComponent<engine::MeshRenderer>();
  look->mesh = PrimitiveKind::Box;
  look->size = {1, 0.035f, 0.035f};
  look->SetMaterial(engine::Material::Create(kLaserRed, kGlow));
  engine::GameObject* effect = engine::GameObject::Create("LazerSpot", &root);
  AddPrimitivePart(*effect, PrimitiveKind::Sphere, {0.22f, 0.22f, 0.22f}, kLaserRed, {}, {}, kGlow);
  script.lazerStart = start;
  script.attackLine = line;
  script.lazer = look;
  script.groundEffect = effect;
}

// Each missile point carries its marker (white, then red) as child 0, off until the boss calls.
void MarkMissileSpots(Boss2_9& script, engine::GameObject& root) {
  engine::GameObject* holder = engine::GameObject::Create("MissileSpots", &root);
  for (const engine::Vector3& at : kMissileSpots) {
    engine::GameObject* point = engine::GameObject::Create("MissilePoint", holder);
    point->transform().SetLocalPosition(at);
    engine::GameObject* marker = engine::GameObject::Create("MissileMarker", point);
    auto* spots = marker->AddComponent<Boss_2_9_MissileSpots>();
    spots->whiteSpot = AddPrimitivePart(*marker, PrimitiveKind::Cylinder, {2.6f, 0.03f, 2.6f}, {1, 1, 1, 0.7f},
                                        {0, 0.03f, 0}, {}, kGlow);
    spots->redSpot = AddPrimitivePart(*marker, PrimitiveKind::Cylinder, {2.8f, 0.03f, 2.8f}, {1, 0.1f, 0.05f, 0.75f},
                                      {0, 0.03f, 0}, {}, kGlow);
    marker->SetActive(false);
    script.missileSpawnPoints.emplace_back(point);
  }
  script.missileSpots = holder;
}

// The machine-gun boss: a towering gunner in a grey flak vest and a black beret, a laser-sighted gun
// at the hip.
engine::GameObject* BuildMachineGunBoss() {
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kBomberEnemy));
  if (!root) return nullptr;
  engine::FigureCostume costume;
  costume.skin = {0.86f, 0.68f, 0.55f, 1};
  costume.shirt = {0.38f, 0.40f, 0.43f, 1};
  costume.trousers = {0.13f, 0.16f, 0.22f, 1};
  costume.shoes = {0.05f, 0.05f, 0.05f, 1};
  costume.hair = {0.05f, 0.05f, 0.06f, 1};
  EnemyAI* ai = MakeBossBody(*root, kMachineGunBoss, "Gatling", {kScale, 7, costume});
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Boss_2_9;
  GiveMachineGun(*ai);
  auto* script = root->AddComponent<Boss2_9>();
  script->myEnemy = ai;
  GiveLaser(*script, *root);
  MarkMissileSpots(*script, *root);
  root->AddComponent<CallPlayerNear>()->myEnemy = ai;
  return root;
}

}  // namespace

void RegisterMachineGunBossTemplates() {
  engine::Templates& templates = engine::Templates::Get();
  templates.Register(kMissile, [] { return BuildMissile(); });
  templates.Register(EnemyTemplateName(kMachineGunBoss), [] { return BuildMachineGunBoss(); });
}

}  // namespace content
