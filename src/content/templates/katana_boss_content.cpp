/*
 * Turns an instance of the ninja enemy's template into a boss: MakeBossBody reshapes it, its
 * attacks are replaced by a single sword cut, and a blade is hung on the weapon bone. Boss3_12 and
 * CallPlayerNear are then added and pointed at the same EnemyAI. The steps run in that order
 * because the later ones use the AI that MakeBossBody returns.
 */
#include "combat/bosses/boss3_12.h"
#include "combat/bosses/call_player_near.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/combos.h"
#include "combat/units/health_system.h"
#include "content/data/boss_names.h"
#include "content/data/enemy_names.h"
#include "content/templates/boss_body.h"
#include "content/templates/boss_content.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

// The sword strike after the charge: a long cut in front of it.
DamageObject SwordCut() {
  DamageObject cut(40, nullptr);
  cut.animTrigger = "SwordAttack1";
  cut.duration = 0.6f;
  cut.CollSize = 2.0f;
  cut.collDistance = 1.3f;
  cut.collHeight = 1.3f;
  cut.hitSFX = "AxeHit";
  return cut;
}

// The katana boss: a tall swordsman in black and crimson with a long steel blade; its charges glow
// a cold blue.
engine::GameObject* BuildKatanaBoss() {
  // The ninja template has to be registered before this builder runs; without an instance the
  // builder gives up and returns null.
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kNinjaEnemy));
  if (!root) return nullptr;
  engine::FigureCostume costume;
  costume.skin = {0.86f, 0.7f, 0.56f, 1};
  costume.shirt = {0.07f, 0.07f, 0.09f, 1};
  costume.trousers = {0.6f, 0.05f, 0.08f, 1};
  costume.shoes = {0.05f, 0.05f, 0.05f, 1};
  costume.hair = {0.02f, 0.02f, 0.02f, 1};
  EnemyAI* ai = MakeBossBody(*root, kKatanaBoss, "Ronin", {1.4f, 5, costume});
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Boss_3_12;
  ai->AttackList = {SwordCut()};
  if (auto* chains = root->GetComponent<Combos>()) {
    // Both chains become the same one-step combo, so whichever is picked ends in the sword cut,
    // matching AttackList.
    chains->combos = {ComboSet{{SwordCut()}}};
    chains->kickCombo = chains->combos;
  }
  // The parts line up along the bone's y axis: the hilt spans -0.10 to 0.20, the guard sits around
  // 0.21, and the blade runs from 0.23 to 1.33. A body without a weapon bone simply gets no sword.
  if (engine::GameObject* bone = ai->weaponBone.Get())
    AddWeaponParts(*bone, {{"KatanaHilt", {0, 0.05f, 0}, {0.05f, 0.3f, 0.05f}, {0.1f, 0.05f, 0.05f, 1}},
                           {"KatanaGuard", {0, 0.21f, 0}, {0.14f, 0.03f, 0.14f}, {0.7f, 0.6f, 0.2f, 1}},
                           {"KatanaBlade", {0, 0.78f, 0}, {0.02f, 1.1f, 0.06f}, {0.88f, 0.9f, 0.95f, 1}}});
  auto* script = root->AddComponent<Boss3_12>();
  script->myEnemy = ai;
  // Health and figure are looked up on the finished body, so these lines must stay after
  // MakeBossBody.
  script->health = root->GetComponent<HealthSystem>();
  script->body = root->GetComponentInChildren<engine::FigureRenderer>();
  script->chargeMat = engine::Material::Create({0.45f, 0.7f, 1, 1}, engine::MaterialLook::SelfLit);
  root->AddComponent<CallPlayerNear>()->myEnemy = ai;
  return root;
}

}  // namespace

void RegisterKatanaBossTemplate() {
  engine::Templates::Get().Register(EnemyTemplateName(kKatanaBoss), [] { return BuildKatanaBoss(); });
}

}  // namespace content
