#include "content/templates/boss_content.h"

#include <string>

#include "combat/bosses/boss1_6.h"
#include "combat/bosses/call_player_near.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/combos.h"
#include "combat/units/health_system.h"
#include "combat/weapons/area_damage.h"
#include "content/data/boss_names.h"
#include "content/templates/boss_body.h"
#include "content/data/enemy_names.h"
#include "content/templates/projectile_content.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

constexpr const char* kAxeBossSlamZone = "AxeBossSlamZone";
constexpr float kSlamRadius = Boss1_6::kSlamReach;
constexpr engine::Vector3 kFarAway{10000, 10000, 10000};

DamageObject AxeBlow() {
  DamageObject blow(30, nullptr);
  blow.animTrigger = "AxeSwing";
  blow.duration = 1.2f;
  // The hit box reaches from its centre ahead half its size further: the boss's blow reach.
  blow.CollSize = 1.6f;
  blow.collDistance = Boss1_6::kBlowReach - blow.CollSize / 2;
  blow.collHeight = 1.4f;
  blow.knockDown = true;
  blow.hitSFX = "AxeHit";
  return blow;
}

// The ground slam's zone: a trigger the axe boss arms around itself, drawn as a red disc on the floor
// while it is armed; parked far away otherwise.
engine::GameObject* BuildSlamZone() {
  engine::GameObject* zone = engine::GameObject::Create(kAxeBossSlamZone);
  zone->transform().SetPosition(kFarAway);
  auto* trigger = zone->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {2 * kSlamRadius, 1.5f, 2 * kSlamRadius};
  trigger->center = {0, 0.75f, 0};
  auto* disc = zone->AddComponent<engine::MeshRenderer>();
  disc->mesh = engine::PrimitiveKind::Cylinder;
  disc->size = {2 * kSlamRadius, 0.04f, 2 * kSlamRadius};
  disc->SetMaterial(engine::Material::Create({1, 0.15f, 0.1f, 0.6f}, engine::MaterialLook::SelfLit));
  zone->AddComponent<AreaDamage>();
  return zone;
}

// A long-handled axe held at the weapon bone: a dark handle and a steel head.
void GiveAxe(engine::GameObject& bone) {
  AddWeaponParts(bone, {{"AxeHandle", {0, 0.1f, 0}, {0.07f, 1.1f, 0.07f}, {0.30f, 0.20f, 0.12f, 1}},
                        {"AxeHead", {0, 0.55f, 0.16f}, {0.05f, 0.38f, 0.34f}, {0.75f, 0.77f, 0.80f, 1}}});
}

// The axe boss: a hulking figure in dark red and black leather, one slow axe blow that knocks down.
engine::GameObject* BuildAxeBoss() {
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kAxeManEnemy));
  if (!root) return nullptr;
  engine::FigureCostume costume;
  costume.skin = {0.80f, 0.60f, 0.45f, 1};
  costume.shirt = {0.55f, 0.04f, 0.04f, 1};
  costume.trousers = {0.08f, 0.07f, 0.07f, 1};
  costume.shoes = {0.05f, 0.05f, 0.05f, 1};
  costume.hair = {0.05f, 0.04f, 0.03f, 1};
  EnemyAI* ai = MakeBossBody(*root, kAxeBoss, "Butcher", {1.55f, 6, costume});
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Boss_1_6;
  ai->walkSpeed = 1.5f;
  ai->AttackList = {AxeBlow()};
  if (auto* chains = root->GetComponent<Combos>()) {
    chains->combos = {ComboSet{{AxeBlow()}}};
    chains->kickCombo = chains->combos;
  }
  if (engine::GameObject* bone = ai->weaponBone.Get()) GiveAxe(*bone);
  auto* script = root->AddComponent<Boss1_6>();
  script->myEnemy = ai;
  script->body = root->GetComponentInChildren<engine::FigureRenderer>();
  script->stuckEffect = kDustLandTemplate;
  engine::GameObject* point = engine::GameObject::Create("StuckEffectPoint", root);
  point->transform().SetLocalPosition({1.2f, 0, 0});
  script->stuckEffectSpawnPoint = point;
  script->areaDamage = engine::Templates::Instantiate(kAxeBossSlamZone, kFarAway)->GetComponent<AreaDamage>();
  root->AddComponent<CallPlayerNear>()->myEnemy = ai;
  return root;
}

}  // namespace

void RegisterBossTemplates() {
  engine::Templates& templates = engine::Templates::Get();
  templates.Register(kAxeBossSlamZone, [] { return BuildSlamZone(); });
  templates.Register(EnemyTemplateName(kAxeBoss), [] { return BuildAxeBoss(); });
  RegisterBomberBossTemplates();
  RegisterSpinningBossTemplate();
  RegisterKatanaBossTemplate();
  RegisterNinjaBossTemplates();
  RegisterMachineGunBossTemplates();
}

}  // namespace content
