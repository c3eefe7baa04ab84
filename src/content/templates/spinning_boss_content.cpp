/*
 * Builds the spinning boss from the axe man enemy's template and registers it together with the
 * disc shown during its spin. The boss builder recolours the body, replaces the attacks, adds the
 * axe and connects the Boss4_6 script to the parts it drives. Both the axe man and the whirl are
 * fetched by name while the boss is being built, so their templates must be registered by then.
 * Reach and spin width come from constants of Boss4_6, which ties the AI's range and the visible
 * disc to the script's own numbers.
 */
#include "combat/bosses/boss4_6.h"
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
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

constexpr const char* kSpinWhirl = "SpinningBossWhirl";

// The boss's only blow; it serves as the attack list and as the single step of the punch and kick
// combos.
DamageObject Chop() {
  DamageObject blow(20, nullptr);
  blow.animTrigger = "SwingWeapon";
  blow.duration = 0.8f;
  blow.CollSize = 1.4f;
  blow.collDistance = 1.0f;
  blow.collHeight = 1.3f;
  blow.hitSFX = "AxeHit";
  return blow;
}

// The whirl of blades round the spinning boss: a flat orange disc as wide as the spin strikes, with
// a brighter rim; hidden until the spin is under way.
engine::GameObject* BuildWhirl() {
  engine::GameObject* whirl = engine::GameObject::Create(kSpinWhirl);
  const struct {
    // The rim takes the full kSpinHitSize and lies almost at the floor, at 0.03; the blades take
    // nine tenths of it and sit at height 1. Changing the constant resizes both.
    const char* name;
    float width, height, y;
    engine::Color color;
  } rings[] = {{"WhirlRim", Boss4_6::kSpinHitSize, 0.05f, 0.03f, {1, 0.55f, 0.1f, 0.55f}},
               {"WhirlBlades", Boss4_6::kSpinHitSize * 0.9f, 0.08f, 1.0f, {0.95f, 0.85f, 0.6f, 0.45f}}};
  for (const auto& ring : rings) {
    engine::GameObject* part = engine::GameObject::Create(ring.name, whirl);
    part->transform().SetLocalPosition({0, ring.y, 0});
    auto* disc = part->AddComponent<engine::MeshRenderer>();
    disc->mesh = engine::PrimitiveKind::Cylinder;
    // Width is used for x and z alike, which keeps the disc round.
    disc->size = {ring.width, ring.height, ring.width};
    disc->SetMaterial(engine::Material::Create(ring.color, engine::MaterialLook::SelfLit));
  }
  whirl->SetActive(false);
  return whirl;
}

// The spinning boss: a broad, bald brute in violet and gold with a double-headed axe.
engine::GameObject* BuildSpinningBoss() {
  engine::GameObject* root = engine::Templates::Instantiate(EnemyTemplateName(kAxeManEnemy));
  if (!root) return nullptr;
  engine::FigureCostume costume;
  costume.skin = {0.62f, 0.45f, 0.33f, 1};
  costume.shirt = {0.36f, 0.12f, 0.48f, 1};
  costume.trousers = {0.78f, 0.62f, 0.18f, 1};
  costume.shoes = {0.15f, 0.08f, 0.2f, 1};
  // Hair in the skin's colour makes the head look bald, so it must be set after the skin.
  costume.hair = costume.skin;
  EnemyAI* ai = MakeBossBody(*root, kSpinningBoss, "Whirlwind", {1.6f, 7, costume});
  ai->curEnemyType = EnemyActions::AllEnemyTypes::Boss_4_6;
  // Set after MakeBossBody, so these values stand over anything the template or that call put
  // there.
  ai->walkSpeed = 1.6f;
  ai->attackRangeDistance = Boss4_6::kReach;
  ai->AttackList = {Chop()};
  if (auto* chains = root->GetComponent<Combos>()) {
    chains->combos = {ComboSet{{Chop()}}};
    chains->kickCombo = chains->combos;
  }
  // The two blades mirror each other across the haft, at 0.17 and -0.17 on z; without a weapon
  // bone the boss simply has no visible axe.
  if (engine::GameObject* bone = ai->weaponBone.Get())
    AddWeaponParts(*bone, {{"AxeHaft", {0, 0.1f, 0}, {0.07f, 1.2f, 0.07f}, {0.25f, 0.18f, 0.1f, 1}},
                           {"AxeBladeFront", {0, 0.6f, 0.17f}, {0.05f, 0.42f, 0.3f}, {0.85f, 0.75f, 0.3f, 1}},
                           {"AxeBladeBack", {0, 0.6f, -0.17f}, {0.05f, 0.42f, 0.3f}, {0.85f, 0.75f, 0.3f, 1}}});
  auto* script = root->AddComponent<Boss4_6>();
  script->myEnemy = ai;
  script->health = root->GetComponent<HealthSystem>();
  script->body = root->GetComponentInChildren<engine::FigureRenderer>();
  // The figure's object is taken from the renderer, so it stays unset when the body has none.
  if (engine::Drawable* look = script->body.Get()) script->figure = &look->gameObject();
  // Each boss gets a whirl of its own. It arrives inactive and is not made a child of the boss
  // here, so the script's handle is the link between them.
  script->spinParticles = engine::Templates::Instantiate(kSpinWhirl);
  root->AddComponent<CallPlayerNear>()->myEnemy = ai;
  return root;
}

}  // namespace

// The order of the two calls is free, because the boss's lambda asks for the whirl only when it
// runs.
void RegisterSpinningBossTemplate() {
  engine::Templates& templates = engine::Templates::Get();
  templates.Register(kSpinWhirl, [] { return BuildWhirl(); });
  templates.Register(EnemyTemplateName(kSpinningBoss), [] { return BuildSpinningBoss(); });
}

}  // namespace content
