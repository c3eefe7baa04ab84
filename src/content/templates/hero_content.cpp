/*
 * Turns each hero of the catalogue into a template whose builder assembles body, health, movement,
 * combat, upgrades, joints and the drawn model. The heroes share one animator controller, loaded
 * once at registration. Starting stats come from the first row of each upgrade table, and
 * GiveHeroAttacks spreads the punch and kick damages over the attacks. The layer names from
 * RegisterGameLayers must be in place before a hero is built, because its collision mask looks
 * layers up by name.
 */
#include "content/templates/hero_content.h"

#include <memory>

#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "combat/units/figure_poser.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "combat/units/unit_animator.h"
#include "combat/units/unit_state.h"
#include "content/templates/blob_shadow_content.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/projectile_content.h"
#include "core/catalogue/hero_customise.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/developer/developer_mode.h"
#include "core/developer/hero_developer_keys.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/figure_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

using Controller = std::shared_ptr<const engine::AnimatorController>;

// A hit box in front of the hero at chest height: reach along the facing, edge of the square.
DamageObject Attack(const char* trigger, int damage, float duration, float reach, float edge) {
  DamageObject a(damage, nullptr);
  a.animTrigger = trigger;
  a.duration = duration;
  a.comboResetTime = 0.4f;
  a.collDistance = reach;
  a.collHeight = 1.1f;
  a.CollSize = edge;
  return a;
}

// The base level of a stat is the x of the table's first row, with any fraction dropped: a first
// row of {12.5, 3} gives 12. An empty table gives the fallback.
int FirstStat(const std::vector<engine::Vector2>& table, int fallback) {
  return table.empty() ? fallback : static_cast<int>(table.front().x);
}

void AddJoints(engine::GameObject& root, engine::Handle<engine::GameObject>& headParent) {
  engine::GameObject* joint = &root;
  const std::pair<const char*, float> joints[] = {
      {"Hips", 1.0f}, {"Spine", 0.3f}, {"Neck", 0.4f}, {kHeadParentName, 0.15f}};
  for (const auto& [name, height] : joints) {
    joint = engine::GameObject::Create(name, joint);
    joint->transform().SetLocalPosition({0, height, 0});
  }
  headParent = joint;
}

// The drawn figure with its controller; the root faces +z when the hero faces right on screen, so
// the figure is turned a quarter to face along the world's x.
engine::GameObject* AddModel(engine::GameObject& root, const Controller& controller) {
  engine::GameObject* model = engine::GameObject::Create("Model", &root);
  model->transform().SetLocalEulerAngles({0, -90, 0});
  model->AddComponent<engine::Animator>(controller);
  auto* unit = model->AddComponent<UnitAnimator>();
  unit->DustEffectLand = kDustLandTemplate;
  unit->DustEffectJump = kDustJumpTemplate;
  unit->DefendEffect = kDefendEffectTemplate;
  model->AddComponent<engine::FigureRenderer>();
  model->AddComponent<FigurePoser>();
  // The bone holds only what the hero carries: its children are the hand models, and projectiles
  // leave from the bone itself.
  engine::GameObject* bone = engine::GameObject::Create("WeaponBone", model);
  // The position is in the model's own axes, so the quarter turn of the figure carries the bone
  // with it.
  bone->transform().SetLocalPosition({0.25f, 1.2f, 0.45f});
  return model;
}

engine::GameObject* BuildHero(const HeroDef& def, const Controller& controller) {
  engine::GameObject* root = engine::GameObject::Create(def.card.modelPrefab);
  root->tag = "Player";
  root->layer = PhysicsLayers::kHero;
  auto* body = root->AddComponent<engine::Rigidbody>();
  // Without this, collisions could tip the capsule over; turning is left to code.
  body->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<engine::CapsuleCollider>();
  // Half of the 1.8 height, so the capsule stands from 0 to 1.8 and the root's origin is at the
  // feet.
  capsule->center = {0, 0.9f, 0};
  capsule->height = 1.8f;
  capsule->radius = 0.3f;
  root->AddComponent<UnitState>();
  auto* health = root->AddComponent<HealthSystem>();
  // Both values are set together so that the hero starts at full health, 100 when the table is
  // empty.
  health->MaxHp = health->CurrentHp = FirstStat(def.info.healthUpgrades, 100);
  health->PlayerName = def.card.modelName;
  // Matches the "portrait/" prefix registered by RegisterGamePictures, which draws a face from the
  // name.
  health->HUDPortrait = "portrait/" + def.card.modelName;
  // The names are resolved while the hero is being built; they stand for layers 12 and 10.
  root->AddComponent<PlayerMovement>()->CollisionLayer = engine::LayerMask::GetMask({"Environment", "Item"});
  auto* combat = root->AddComponent<PlayerCombat>();
  GiveHeroAttacks(*combat, FirstStat(def.info.punchPowerUpgrades, 10),
                  FirstStat(def.info.kickPowerUpgrades, 10));
  combat->weaponDamage = FirstStat(def.info.weaponDamageUpgrades, 10);
  // Read when the hero is built, so switching the mode later doesn't change this copy.
  combat->developerMode = DeveloperMode::enabled();
  root->AddComponent<HeroDeveloperKeys>()->hero = combat;
  auto* upgrade = root->AddComponent<HeroUpgrade>();
  upgrade->description = def.description;
  upgrade->myHeroInfo = def.info;
  upgrade->avatar = def.avatar;
  auto* dress = root->AddComponent<HeroCustomise>();
  // The first costume is the default; a hero without costumes keeps the component's own initial
  // value.
  if (!def.info.costumeOptions.empty()) dress->wornCostume = def.info.costumeOptions.front();
  AddJoints(*root, dress->headParent);
  // The name must match the one AddModel gives its bone, since the result of the search is used at
  // once.
  combat->weaponBone = &AddModel(*root, controller)->transform().Find("WeaponBone")->gameObject();
  AddBlobShadow(*root);
  return root;
}

}  // namespace

void GiveHeroAttacks(PlayerCombat& combat, int punchDamage, int kickDamage) {
  ComboSet punches{{Attack("Punch1", punchDamage, 0.35f, 0.7f, 1.0f),
                    Attack("Punch2", punchDamage, 0.35f, 0.7f, 1.0f),
                    Attack("Punch3", punchDamage, 0.5f, 0.8f, 1.2f)}};
  // The flags go on the last hit of each chain, and they must be set before the chains are copied
  // into combat below, or the copies would lack them.
  punches.combo.back().knockDown = true;
  punches.combo.back().slowHit = true;
  ComboSet kicks{{Attack("Kick1", kickDamage, 0.4f, 0.8f, 1.0f),
                  Attack("Kick2", kickDamage, 0.4f, 0.8f, 1.0f),
                  Attack("Kick3", kickDamage, 0.55f, 0.9f, 1.2f)}};
  kicks.combo.back().knockDown = true;
  kicks.combo.back().slowMotionEffect = true;
  // Each set list holds one chain, and the current combo starts as a copy of that same chain.
  combat.PunchComboSet = {punches};
  combat.KickComboSet = {kicks};
  combat.PunchCombo = punches.combo;
  combat.KickCombo = kicks.combo;
  combat.JumpKickData = Attack("JumpKick", kickDamage, 0.6f, 0.6f, 1.4f);
  combat.JumpKickData.knockDown = true;
  combat.GroundPunchData = Attack("GroundPunch", punchDamage, 0.5f, 0.8f, 1.0f);
  // Marks the attack as one against a target on the ground, as with the ground kick below.
  combat.GroundPunchData.isGroundAttack = true;
  combat.GroundKickData = Attack("GroundKick", kickDamage, 0.5f, 0.8f, 1.0f);
  combat.GroundKickData.isGroundAttack = true;
  combat.GrabKickData = Attack("GrabKick1", punchDamage, 0.4f, 0.6f, 1.0f);
  combat.RunningPunch = Attack("RunningPunch", punchDamage, 0.45f, 0.8f, 1.2f);
  combat.RunningPunch.knockDown = true;
  combat.RunningKick = Attack("RunningKick", kickDamage, 0.5f, 0.9f, 1.2f);
  combat.RunningKick.knockDown = true;
}

std::vector<std::string> RegisterHeroTemplates(const CatalogueDef& catalogue,
                                               const std::filesystem::path& dataDir) {
  auto loaded = engine::LoadAnimatorController((dataDir / "animation" / kHeroController).string());
  // Without a controller, neither heroes nor projectiles are registered.
  if (!loaded.controller) return loaded.errors;
  Controller controller = loaded.controller;
  // The builder captures the hero by value and shares ownership of the controller, because it runs
  // long after this function's locals, and perhaps the catalogue, are gone.
  for (const HeroDef& hero : catalogue.heroes)
    engine::Templates::Get().Register(hero.card.modelPrefab,
                                      [hero, controller] { return BuildHero(hero, controller); });
  RegisterProjectileTemplates();
  return {};
}

}  // namespace content
