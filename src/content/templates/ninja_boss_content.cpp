/*
 * Builds the ninja boss and its mini ninjas by taking the ordinary ninja enemy's template and
 * overwriting its stats, attacks and looks. Registration stores only two builders; the enemy
 * template is looked up when a builder runs, so it must be registered by then, or the builder
 * returns null. The boss builder then wires the Boss3_6 script to the AI, health, figure, leap
 * thrower and sword point of the same object. The script receives its mini ninjas as a template
 * name, not as objects.
 */
#include "combat/bosses/boss3_6.h"
#include "combat/bosses/call_player_near.h"
#include "combat/bosses/canon_controller.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/combos.h"
#include "combat/units/health_system.h"
#include "content/data/boss_names.h"
#include "content/data/enemy_names.h"
#include "content/templates/boss_body.h"
#include "content/templates/boss_content.h"
#include "content/templates/projectile_content.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

// One string registers the template, names the built object and goes to Boss3_6 as its miniEnemy,
// so these uses share the constant.
constexpr const char* kNinjaMini = "NinjaBossMini";
constexpr float kLeapAngle = 60;  // degrees: a high leap, onto the rooftop and back

// Reach is where the far edge of the hit box ends, so the box's centre sits half its size nearer:
// reach 1.8 with size 1.6 gives a collDistance of 1.0, and reach 1.6 gives 0.8.
DamageObject Blow(const char* trigger, int damage, float reach, bool knockDown) {
  DamageObject blow(damage, nullptr);
  blow.animTrigger = trigger;
  blow.duration = 0.8f;
  blow.CollSize = 1.6f;
  blow.collDistance = reach - blow.CollSize / 2;
  blow.collHeight = 1.2f;
  blow.knockDown = knockDown;
  blow.hitSFX = "AxeHit";
  return blow;
}

// One of the ninja boss's mini ninjas: small, quick and frail, in grey with a red sash.
engine::GameObject* BuildMiniNinja() {
  // The enemy template must carry an EnemyAI; health, combos and figure are optional and are
  // skipped when absent.
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kNinjaEnemy));
  if (!root) return nullptr;
  root->name = kNinjaMini;
  auto* ai = root->GetComponent<EnemyAI>();
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Normal;
  ai->canPickUpWeapon = false;
  ai->defendChance = 10;
  ai->punchDamage = ai->kickDamage = ai->bulletDamage = 5;
  ai->sightDistance = 18;
  ai->triggered = true;
  // Both values change together, so a mini ninja starts at full health.
  if (auto* hp = root->GetComponent<HealthSystem>()) hp->MaxHp = hp->CurrentHp = 70;
  // The combo steps hold their own damage, apart from the AI's figures above, so they are lowered
  // to the same 5.
  if (auto* chains = root->GetComponent<Combos>())
    for (ComboSet& chain : chains->combos)
      for (DamageObject& step : chain.combo) step.damage = 5;
  if (auto* figure = root->GetComponentInChildren<engine::FigureRenderer>()) {
    figure->scale = 0.8f;
    figure->costume.shirt = {0.35f, 0.36f, 0.4f, 1};
    figure->costume.trousers = {0.7f, 0.1f, 0.1f, 1};
    figure->costume.hair = {0.3f, 0.31f, 0.35f, 1};
  }
  return root;
}

// The ninja boss: lean and quick, in deep indigo with a crimson hood and a straight blade.
engine::GameObject* BuildNinjaBoss() {
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kNinjaEnemy));
  if (!root) return nullptr;
  engine::FigureCostume costume;
  costume.skin = {0.9f, 0.74f, 0.6f, 1};
  costume.shirt = {0.1f, 0.1f, 0.32f, 1};
  costume.trousers = {0.06f, 0.06f, 0.14f, 1};
  costume.shoes = {0.04f, 0.04f, 0.06f, 1};
  costume.hair = {0.6f, 0.06f, 0.08f, 1};
  EnemyAI* ai = MakeBossBody(*root, kNinjaBoss, "Shadow", {1.3f, 4, costume});
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Boss_3_6;
  // The list has to be filled before the combos below, which are built from it.
  ai->AttackList = {Blow("NinjaJumpAttack", 25, 1.8f, true), Blow("NinjaHardAttack", 30, 1.6f, true)};
  if (auto* chains = root->GetComponent<Combos>()) {
    chains->combos = {ComboSet{ai->AttackList}};
    chains->kickCombo = chains->combos;
  }
  if (engine::GameObject* bone = ai->weaponBone.Get())
    AddWeaponParts(*bone, {{"NinjatoHilt", {0, 0.05f, 0}, {0.045f, 0.26f, 0.045f}, {0.55f, 0.05f, 0.08f, 1}},
                           {"NinjatoBlade", {0, 0.6f, 0}, {0.02f, 0.85f, 0.05f}, {0.8f, 0.82f, 0.88f, 1}}});
  auto* script = root->AddComponent<Boss3_6>();
  script->myEnemy = ai;
  script->health = root->GetComponent<HealthSystem>();
  script->body = root->GetComponentInChildren<engine::FigureRenderer>();
  script->miniEnemy = kNinjaMini;
  script->stuckEffect = kDustLandTemplate;
  // Being a child of the boss, the point stays one unit along its local z axis as it moves and
  // turns.
  engine::GameObject* point = engine::GameObject::Create("StuckSwordPoint", root);
  point->transform().SetLocalPosition({0, 0, 1.0f});
  script->stuckSpawnLeft = point;
  auto* canon = root->AddComponent<CanonController>();
  canon->_angle = kLeapAngle;
  canon->SetEnabled(false);  // it only throws the boss when a leap asks it to
  script->canon = canon;
  root->AddComponent<CallPlayerNear>()->myEnemy = ai;
  return root;
}

}  // namespace

// The lambdas run on instantiation, so the order of these two calls does not matter.
void RegisterNinjaBossTemplates() {
  engine::Templates& templates = engine::Templates::Get();
  templates.Register(kNinjaMini, [] { return BuildMiniNinja(); });
  templates.Register(EnemyTemplateName(kNinjaBoss), [] { return BuildNinjaBoss(); });
}

}  // namespace content
