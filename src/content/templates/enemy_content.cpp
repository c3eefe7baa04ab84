/*
 * Registers a template for each name in the enemy list and for the things only enemies throw.
 * KindOf turns a list index into an EnemyKind, and BuildEnemy hands that to helpers that add the
 * attack chains, the model, the shadow and, for the suicide bomber, the vest. Style, size, colours
 * and running depend on the index, so reordering the list changes how enemies look and fight. One
 * animator controller is loaded up front and shared by the enemy builders.
 */
#include "content/templates/enemy_content.h"

#include <cmath>
#include <memory>

#include "combat/enemies/enemy_ai.h"
#include "combat/pickups/flicker_effect.h"
#include "combat/units/combos.h"
#include "combat/units/figure_poser.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "combat/units/state_machine_functions.h"
#include "combat/units/time_to_live.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/bomb_flicker.h"
#include "combat/weapons/projectile.h"
#include "content/data/enemy_names.h"
#include "content/data/enemy_names_loader.h"
#include "content/templates/blob_shadow_content.h"
#include "content/templates/projectile_content.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/core/data_file.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

using Controller = std::shared_ptr<const engine::AnimatorController>;
using Type = EnemyActions::AllEnemyTypes;

// How a plain fighter attacks: punch chains, kick chains or both, and whether it grabs the hero.
enum class Style { Puncher, Kicker, Brawler, Grappler };

// The traits that set one enemy apart. The defaults describe a plain fighter, and KindOf overrides
// what differs. The name is only a view, so the list it points into must outlive the value.
struct EnemyKind {
  std::string_view name;
  Type type = Type::Normal;
  Gender gender = Gender::MALE;
  Style style = Style::Brawler;
  float scale = 1;
  int hp = 100;
  float defendChance = 10;
  int damage = 8;
  int weaponDamage = 15;
  bool canRun = false;
  bool canPickUpWeapon = true;
};

// Turns hue, saturation and value, each from 0 to 1, into an opaque colour. For h = 0.13, s =
// 0.75, v = 0.85: c = 0.6375, x = 0.497, m = 0.2125 and the sector is 0, giving about (0.85, 0.71,
// 0.21). The hue must not be negative, as it picks the array index; a hue of 1 wraps to sector 0.
engine::Color Hsv(float h, float s, float v) {
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
  const int sector = static_cast<int>(h * 6) % 6;
  // Each column is one sixth of the colour wheel: one channel gets the full c, a neighbour the
  // rising or falling x, and the third nothing.
  const float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
  return {r[sector] + m, g[sector] + m, b[sector] + m, 1};
}

// Each character gets its own outfit: shirt and trousers walk the colour wheel by the golden ratio,
// so neighbours in the list never look alike; skin and hair come from small fixed sets.
engine::FigureCostume Outfit(size_t index, const EnemyKind& kind) {
  // Indices 0, 1 and 2 give hues of about 0.13, 0.75 and 0.37. Keeping only the fraction holds the
  // hue in the range Hsv needs.
  const float h = std::fmod(0.13f + 0.618034f * static_cast<float>(index), 1.0f);
  const engine::Color skins[] = {
      {0.96f, 0.80f, 0.66f, 1}, {0.80f, 0.60f, 0.45f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.36f, 0.24f, 0.16f, 1}};
  const engine::Color hairs[] = {{0.12f, 0.08f, 0.05f, 1},
                                 {0.55f, 0.35f, 0.15f, 1},
                                 {0.85f, 0.75f, 0.45f, 1},
                                 {0.60f, 0.60f, 0.62f, 1},
                                 {0.70f, 0.15f, 0.35f, 1}};
  engine::FigureCostume c;
  c.skin = skins[index % 4];
  // Steps of 3 through 5 colours visit all of them, in the order 0, 3, 1, 4, 2. Together with the
  // 4 skins, a pairing comes back only after 20 characters.
  c.hair = hairs[(index * 3) % 5];
  c.shirt = Hsv(h, 0.75f, 0.85f);
  c.trousers = Hsv(std::fmod(h + 0.45f, 1.0f), 0.45f, 0.35f);
  c.shoes = {0.1f, 0.08f, 0.07f, 1};
  // Special types wear fixed clothes so players can tell them apart. Only shirt and trousers are
  // replaced here; skin and hair still follow the index.
  switch (kind.type) {
    case Type::SuicideBomber:
      c.shirt = {0.55f, 0.52f, 0.30f, 1}, c.trousers = {0.25f, 0.27f, 0.18f, 1};
      break;
    case Type::AxeMan:
      c.shirt = {0.45f, 0.10f, 0.08f, 1}, c.trousers = {0.20f, 0.14f, 0.10f, 1};
      break;
    case Type::Ninja:
      c.shirt = {0.06f, 0.06f, 0.08f, 1}, c.trousers = {0.06f, 0.06f, 0.08f, 1};
      break;
    case Type::Bomber:
      c.shirt = {0.95f, 0.55f, 0.05f, 1}, c.trousers = {0.15f, 0.15f, 0.15f, 1};
      break;
    case Type::Crateseeker:
      c.shirt = {0.35f, 0.55f, 0.25f, 1}, c.trousers = {0.50f, 0.38f, 0.22f, 1};
      break;
    default:
      break;
  }
  return c;
}

// Sets traits from the index first, then lets the special names override some of them. A male at
// index 7 without a special name becomes a Grappler (7 % 4 = 3) of scale 1.04 (7 % 3 = 1) who can
// run (7 % 5 = 2). The index must lie within the list.
EnemyKind KindOf(size_t index) {
  EnemyKind k;
  k.name = kEnemyNames[index];
  const std::string_view n = k.name;
  // The match is case-sensitive and finds the word anywhere in the name, so renaming a character
  // can change its gender and size.
  const bool female = n.find("Woman") != n.npos || n.find("Female") != n.npos || n.find("Girl") != n.npos ||
                      n.find("Mother") != n.npos || n.find("Daughter") != n.npos;
  k.gender = female ? Gender::FEMALE : Gender::MALE;
  // Relies on Style having four values in this order; adding or moving one changes the fighters'
  // styles.
  k.style = static_cast<Style>(index % 4);
  k.scale = (female ? 0.93f : 1.0f) + 0.04f * static_cast<float>(index % 3);
  k.canRun = index % 5 == 2;
  if (n == kSuicideBomberEnemy) {
    k.type = Type::SuicideBomber, k.hp = 40, k.weaponDamage = 30, k.style = Style::Puncher, k.scale = 1.05f;
  } else if (n == kAxeManEnemy) {
    // What a branch leaves out keeps its value from the index: the axe man's style and running,
    // for example, still depend on his place in the list.
    k.type = Type::AxeMan, k.hp = 140, k.scale = 1.2f, k.damage = 12, k.canPickUpWeapon = false;
  } else if (n == kNinjaEnemy) {
    k.type = Type::Ninja, k.hp = 90, k.scale = 0.95f, k.style = Style::Kicker, k.defendChance = 35,
    k.canRun = true, k.canPickUpWeapon = false;
  } else if (n == kBomberEnemy) {
    k.type = Type::Bomber, k.hp = 70, k.weaponDamage = 20, k.scale = 1.1f, k.canPickUpWeapon = false;
  } else if (n == kCrateSeekerEnemy) {
    k.type = Type::Crateseeker, k.hp = 80;
  }
  return k;
}

// Makes one attack of a chain. Height and size are the same for all steps and do not follow the
// enemy's scale, so tall and short fighters strike at the same level.
DamageObject Step(const char* trigger, int damage, float duration, float reach, bool knockDown = false) {
  DamageObject a(damage, nullptr);
  a.animTrigger = trigger;
  a.duration = duration;
  a.collDistance = reach;
  a.collHeight = 1.1f;
  a.CollSize = 1.0f;
  a.knockDown = knockDown;
  a.hitSFX = "EnemyHit";
  return a;
}

void GiveChains(Combos& chains, EnemyAI& ai, const EnemyKind& k) {
  // Only the last step knocks the target down, so the chain must be finished to do it. The three
  // steps take 0.6 + 0.6 + 0.8 = 2 seconds; the jabs take 1.2 seconds and never knock down.
  const ComboSet punches{{Step("Punch1", k.damage, 0.6f, 0.7f), Step("Punch2", k.damage, 0.6f, 0.7f),
                          Step("Punch3", k.damage, 0.8f, 0.8f, true)}};
  const ComboSet jabs{{Step("Punch1", k.damage, 0.5f, 0.7f), Step("Punch2", k.damage, 0.7f, 0.7f)}};
  const ComboSet kicks{{Step("Kick1", k.damage, 0.7f, 0.8f), Step("Kick2", k.damage, 0.9f, 0.9f, true)}};
  chains.combos = {punches, jabs};
  chains.kickCombo = {kicks};
  // A Kicker gives up punches and a Puncher gives up kicks; Brawler and Grappler keep both. The
  // chains above are stored for all styles, so these flags and the starting list carry the
  // difference.
  ai.canPunch = k.style != Style::Kicker;
  ai.canKick = k.style != Style::Puncher;
  ai.canGrabPlayer = k.style == Style::Grappler;
  // The starting chain and isUsingPunchCombo follow the same test and must agree, or the unit
  // would take a kick chain for a punch chain.
  ai.AttackList = ai.canPunch ? punches.combo : kicks.combo;
  ai.isUsingPunchCombo = ai.canPunch;
  ai.jumpKick = Step("JumpKick", k.damage, 0.6f, 0.6f, true);
  ai.jumpKick.CollSize = 1.4f;
}

void AddModel(engine::GameObject& root, EnemyAI& ai, const Controller& controller, size_t index,
              const EnemyKind& k) {
  engine::GameObject* model = engine::GameObject::Create("Model", &root);
  // The body faces along z by its facing's sign, the figure along its own z: a quarter turn puts the
  // figure's front along the world x it fights on.
  model->transform().SetLocalEulerAngles({0, 90, 0});
  auto* animation = model->AddComponent<engine::Animator>(controller);
  // A block ends with its animation: the unit is ready again (free to walk) once "Defend" has played.
  auto blockEnd = std::make_shared<StateMachineFunctions>();
  // A new behaviour object is made for each enemy, so no two enemies share one.
  blockEnd->NotifyAnimatorOnFinish = true;
  animation->AddBehaviour("Defend", std::move(blockEnd));
  auto* unit = model->AddComponent<UnitAnimator>();
  unit->DustEffectLand = kDustLandTemplate;
  unit->DustEffectJump = kDustJumpTemplate;
  unit->DefendEffect = kDefendEffectTemplate;
  auto* figure = model->AddComponent<engine::FigureRenderer>();
  figure->costume = Outfit(index, k);
  figure->scale = k.scale;
  model->AddComponent<FigurePoser>();
  engine::GameObject* bone = engine::GameObject::Create("WeaponBone", model);
  // Only the height follows the scale; the sideways and forward offsets stay fixed. Forward is the
  // model's z, which the quarter turn above points along the body's x.
  bone->transform().SetLocalPosition({0.25f, 1.2f * k.scale, 0.45f});
  ai.animator = unit;
  ai.weaponBone = bone;
}

// The charges a suicide bomber wears on its chest and back, and the fuse light between them: once
// it falls the charges blink and the light flashes faster and faster until the blast.
void AddBombVest(engine::GameObject& root, float scale) {
  // Both materials are made once per bomber and shared by its two charges, which switch between
  // them.
  const auto normal = engine::Material::Create({0.45f, 0.12f, 0.08f, 1});
  const auto highlighted = engine::Material::Create({1, 0.2f, 0.1f, 1}, engine::MaterialLook::SelfLit);
  // On the figure, which faces along its own z.
  engine::GameObject& figure = root.transform().Find("Model")->gameObject();
  engine::GameObject* fuse = engine::GameObject::Create("BombFuse", &figure);
  engine::GameObject* light = engine::GameObject::Create("FuseLight", fuse);
  light->transform().SetLocalPosition({0, 1.45f * scale, 0.28f});
  auto* glow = light->AddComponent<engine::MeshRenderer>();
  glow->mesh = engine::PrimitiveKind::Sphere;
  glow->size = {0.16f, 0.16f, 0.16f};
  glow->SetMaterial(engine::Material::Create({1, 0.1f, 0.05f, 1}, engine::MaterialLook::SelfLit));
  light->SetActive(false);
  // The flicker sits on the fuse and not on the light it switches, so it can keep running while
  // the light is inactive.
  auto* flash = fuse->AddComponent<FlickerEffect>();
  // From just after the fall to the blast, three seconds later.
  flash->pauzeBeforeStart = 0.2f;
  // Together with the pause this makes 0.2 + 2.8 = 3 seconds; changing the time to the blast means
  // changing these too.
  flash->Duration = 2.8f;
  flash->GFX = {light};
  flash->SetEnabled(false);
  // The figure faces along z, so 1 puts a charge on the chest at 0.2 and -1 one on the back at
  // -0.2.
  for (float side : {1.0f, -1.0f}) {
    engine::GameObject* charge = engine::GameObject::Create("BombCharge", &figure);
    charge->transform().SetLocalPosition({0, 1.25f * scale, 0.2f * side});
    auto* mesh = charge->AddComponent<engine::MeshRenderer>();
    mesh->size = {0.36f, 0.22f, 0.1f};
    mesh->SetMaterial(normal);
    auto* flicker = charge->AddComponent<BombFlicker>();
    flicker->normal = normal;
    flicker->highlighted = highlighted;
  }
}

// Adds the physics parts and the component the AI refers to before filling the AI's fields. The
// helpers then run in order: the chains and the model need the AI, and the vest needs the model.
engine::GameObject* BuildEnemy(size_t index, const Controller& controller, const std::string& names) {
  const EnemyKind k = KindOf(index);
  engine::GameObject* root = engine::GameObject::Create(EnemyTemplateName(k.name));
  root->tag = "Enemy";
  root->layer = PhysicsLayers::kEnemy;
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->mass = 3;
  body->SetFreezeRotation(true);
  auto* capsule = root->AddComponent<engine::CapsuleCollider>();
  // The centre is half the height, so the capsule's foot stays at the root's origin at any scale:
  // at 1.2 it runs from 0 to 2.16. The radius is the same for all enemies.
  capsule->center = {0, 0.9f * k.scale, 0};
  capsule->height = 1.8f * k.scale;
  capsule->radius = 0.3f;
  auto* agent = root->AddComponent<engine::NavMeshAgent>();
  agent->speed = 2;
  // The agent must not turn the body, whose facing is handled separately from its path.
  agent->updateRotation = false;
  agent->SetEnabled(false);
  auto* health = root->AddComponent<HealthSystem>();
  // Both values are set, so the enemy starts at full health.
  health->MaxHp = health->CurrentHp = k.hp;
  auto* chains = root->AddComponent<Combos>();
  auto* ai = root->AddComponent<EnemyAI>();
  ai->curEnemyType = k.type;
  ai->aiGender = k.gender;
  ai->rb = body;
  ai->capsule = capsule;
  ai->enableAI = true;
  ai->triggered = true;
  ai->defendChance = k.defendChance;
  ai->KnockdownTimeout = 1;
  ai->punchDamage = ai->kickDamage = k.damage;
  ai->bulletDamage = k.weaponDamage;
  ai->canRun = k.canRun;
  ai->canPickUpWeapon = k.canPickUpWeapon;
  ai->canHitDestroyableObjects = true;
  ai->alwaysFollowCrate = k.type == Type::Crateseeker;
  ai->pickARandomName = true;
  ai->enemyNamesList = names;
  // Only these two types get a walking speed of their own; the others keep the component's
  // default.
  if (k.type == Type::Ninja) ai->walkSpeed = 2.4f;
  if (k.type == Type::AxeMan) ai->walkSpeed = 1.6f;
  GiveChains(*chains, *ai, k);
  AddModel(*root, *ai, controller, index, k);
  AddBlobShadow(*root);
  if (k.type == Type::SuicideBomber) AddBombVest(*root, k.scale);
  return root;
}

// What sets one thrown thing apart. The edge is the side of its box collider, and also its drawn
// size unless it blasts at once.
struct ThrownDef {
  const char* name;
  float speed, upSpeed, lifeTime, edge;
  bool gravity, blast, knockdown, instantBlast;
  engine::Color color;
  engine::PrimitiveKind shape;
};

// Projectiles only enemies throw; the thrower sets direction, damage and, for some, the speed.
constexpr ThrownDef kThrown[] = {
    {"ProjectileAxeAI",
     8,
     0,
     1.6f,
     0.45f,
     false,
     false,
     true,
     false,
     {0.55f, 0.55f, 0.6f, 1},
     engine::PrimitiveKind::Box},
    {"ProjectileCrateAI",
     6,
     3,
     1.8f,
     0.7f,
     true,
     false,
     true,
     false,
     {0.6f, 0.42f, 0.22f, 1},
     engine::PrimitiveKind::Box},
    {"PickupGrenadeTimed",
     0,
     0,
     2.0f,
     0.35f,
     true,
     true,
     true,
     false,
     {0.2f, 0.4f, 0.2f, 1},
     engine::PrimitiveKind::Sphere},
    {"SuicideBomb",
     0,
     0,
     0.6f,
     3.0f,
     true,
     true,
     true,
     true,
     {1.0f, 0.45f, 0.1f, 0.6f},
     engine::PrimitiveKind::Sphere},
};

engine::GameObject* BuildThrown(const ThrownDef& def) {
  engine::GameObject* root = engine::GameObject::Create(def.name);
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->useGravity = def.gravity;
  body->SetFreezeRotation(true);
  root->AddComponent<engine::BoxCollider>()->size = {def.edge, def.edge, def.edge};
  root->AddComponent<TimeToLive>()->LifeTime = def.lifeTime;
  auto* projectile = root->AddComponent<Projectile>();
  projectile->speed = def.speed;
  projectile->upSpeed = def.upSpeed;
  projectile->isBlast = def.blast;
  projectile->isKnockdown = def.knockdown;
  projectile->instantBlast = def.instantBlast;
  projectile->isAIProjectile = true;
  projectile->ignoreEnemyLayer = true;
  // An axe or crate is gone after its first hit, while a blasting thing is not destroyed by
  // touching something.
  projectile->destroyOnHit = !def.blast;
  projectile->isCollider = def.blast;
  projectile->soundOnDestroy =
      def.blast ? AudioManager::AllSounds::BOMBER_BLAST : AudioManager::AllSounds::OTHER;
  projectile->damageBackup = DamageObject(10, nullptr);
  auto* mesh = root->AddComponent<engine::MeshRenderer>();
  mesh->mesh = def.shape;
  // The suicide bomb's collider is 3 wide to cover the blast's reach, so it is drawn at 0.6
  // instead of as a huge ball.
  const float drawn = def.instantBlast ? 0.6f : def.edge;
  mesh->size = {drawn, drawn, drawn};
  mesh->sharedMaterial = engine::Material::Create(def.color);
  return root;
}

// The names file as the enemies keep it, one name a line; empty, with its problems added to errors,
// when the file is bad, and the enemies then go without names.
std::string ReadNames(const std::filesystem::path& file, std::vector<std::string>& errors) {
  auto loaded = engine::LoadDataFile(file, ReadEnemyNames);
  errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
  std::string lines;
  // The line break goes before each name but the first, so two names A and B give A, a break, then
  // B, with none at the end.
  for (const std::string& name : loaded.value.value_or(std::vector<std::string>{}))
    lines += (lines.empty() ? "" : "\n") + name;
  return lines;
}

}  // namespace

// Returns the problems found. Without the controller it stops before registering anything, thrown
// things included; a bad names file only adds errors, and the enemies are still registered.
std::vector<std::string> RegisterEnemyTemplates(const std::filesystem::path& dataDir) {
  auto loaded = engine::LoadAnimatorController((dataDir / "animation" / kEnemyController).string());
  if (!loaded.controller) return loaded.errors;
  Controller controller = loaded.controller;
  std::vector<std::string> errors;
  const std::string names = ReadNames(dataDir / kEnemyNamesFile, errors);
  engine::Templates& templates = engine::Templates::Get();
  for (size_t i = 0; i < kEnemyNames.size(); ++i)
    templates.Register(EnemyTemplateName(kEnemyNames[i]),
                       [i, controller, names] { return BuildEnemy(i, controller, names); });
  for (const ThrownDef& def : kThrown) templates.Register(def.name, [def] { return BuildThrown(def); });
  return errors;
}

}  // namespace content
