/*
 * Registers templates for projectiles, brief visual effects and the input hub. Projectiles come
 * from one table: each row is copied into a lambda, and a single builder turns its flags into
 * physics, hit behaviour, sound and mesh. Effects are flattened glowing spheres that carry a
 * TimeToLive. Nothing is built during registration; each object is made when its template is
 * instantiated.
 */
#include "content/templates/projectile_content.h"

#include <string>

#include "combat/controls/input_manager.h"
#include "combat/weapons/projectile.h"
#include "combat/units/time_to_live.h"
#include "content/templates/catalogue_content.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

// One row of the table below. The rows are filled by position, so a field that is added or moved
// here must be added or moved in each row too. Several flags decide more than one setting in
// BuildProjectile.
struct ProjectileDef {
  const char* name;
  // The edge is the side of the cubic collider and also the size of the mesh, so what is seen
  // matches what hits.
  float speed, upSpeed, lifeTime, edge;
  bool gravity, blast, enemy, knockdown;
  int damage;
  engine::Color color;
  bool crate;  // a thrown crate: it breaks on the enemy it strikes and rolls its drop
};

// The launchers (the hero's spawner or an enemy's) set direction and record; these are the rest.
constexpr ProjectileDef kProjectiles[] = {
    {"ProjectileGun", 18, 0, 1.2f, 0.2f, false, false, false, false, 10, {0.95f, 0.85f, 0.3f, 1}, false},
    {"ProjectileKnife", 12, 0, 1.4f, 0.3f, false, false, false, false, 10, {0.83f, 0.84f, 0.85f, 1}, false},
    {"ProjectileGrenade", 6, 5, 1.6f, 0.35f, true, true, false, true, 30, {0.24f, 0.35f, 0.17f, 1}, false},
    {"ProjectileCrate", 8, 2, 1.5f, 0.6f, true, false, false, true, 20, {0.6f, 0.42f, 0.23f, 1}, true},
    {"ProjectileBulletAI", 14, 0, 1.5f, 0.2f, false, false, true, false, 8, {0.95f, 0.6f, 0.2f, 1}, false},
    {"ProjectileKnifeAI", 11, 0, 1.5f, 0.3f, false, false, true, false, 10, {0.8f, 0.8f, 0.85f, 1}, false},
    {"ProjectileShurikenAI", 13, 0, 1.5f, 0.3f, false, false, true, false, 8, {0.5f, 0.5f, 0.55f, 1}, false},
    {"ProjectileGrenadeAI", 6, 5, 1.6f, 0.35f, true, true, true, true, 20, {0.2f, 0.4f, 0.2f, 1}, false},
    {"ProjectileBombAI", 5, 4, 2.0f, 0.4f, true, true, true, true, 25, {0.1f, 0.1f, 0.1f, 1}, false},
};

engine::GameObject* BuildProjectile(const ProjectileDef& def) {
  engine::GameObject* root = engine::GameObject::Create(def.name);
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->useGravity = def.gravity;
  // A projectile under gravity may tumble, so its rotation is left free and it gets an angular
  // speed of 8 below; one that flies level is frozen and gets 0.
  body->SetFreezeRotation(!def.gravity);
  root->AddComponent<engine::BoxCollider>()->size = {def.edge, def.edge, def.edge};
  root->AddComponent<TimeToLive>()->LifeTime = def.lifeTime;
  auto* projectile = root->AddComponent<Projectile>();
  projectile->speed = def.speed;
  projectile->upSpeed = def.upSpeed;
  projectile->isBlast = def.blast;
  projectile->isKnockdown = def.knockdown;
  // One flag sets both: an enemy's projectile is marked as such and also ignores the enemy layer.
  projectile->isAIProjectile = def.enemy;
  projectile->ignoreEnemyLayer = def.enemy;
  projectile->aiDamage = def.damage;
  // The blast flag picks between two kinds of hit. ProjectileGrenade, with blast set, is not
  // destroyed on hit, has isCollider on, ends with the blast sound and is drawn as a sphere.
  // ProjectileCrate falls and tumbles as well, but without blast it is destroyed on hit and is
  // drawn as a box.
  projectile->destroyOnHit = !def.blast;
  projectile->isCollider = def.blast;
  projectile->angularSpeed = def.gravity ? 8.0f : 0.0f;
  projectile->soundOnDestroy =
      def.blast ? AudioManager::AllSounds::BOMBER_BLAST : AudioManager::AllSounds::OTHER;
  // The row's damage is stored twice, here and in aiDamage, so both start out equal.
  projectile->damageBackup = DamageObject(def.damage, nullptr);
  // Other projectiles leave this field at its default.
  if (def.crate) projectile->woodenCrateDestroyed = kDestroyedCrateTemplate;
  auto* mesh = root->AddComponent<engine::MeshRenderer>();
  mesh->mesh = def.blast ? engine::PrimitiveKind::Sphere : engine::PrimitiveKind::Box;
  mesh->size = {def.edge, def.edge, def.edge};
  mesh->sharedMaterial = engine::Material::Create(def.color);
  return root;
}

// The lambda copies the pointer, not the text, so name must stay valid as long as the template
// does; the callers pass literals and constants. The sphere is squashed to 0.4 of its width: size
// 0.6 gives a height of 0.24.
void RegisterEffect(const char* name, engine::Color color, float size, float life) {
  engine::Templates::Get().Register(name, [=] {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* mesh = root->AddComponent<engine::MeshRenderer>();
    mesh->mesh = engine::PrimitiveKind::Sphere;
    mesh->size = {size, size * 0.4f, size};
    mesh->sharedMaterial = engine::Material::Create(color, engine::MaterialLook::SelfLit);
    root->AddComponent<TimeToLive>()->LifeTime = life;
    return root;
  });
}

// An action bound without a gamepad button keeps Count, which stands for no real button; the
// keyboard list below relies on this.
InputControl Bind(const char* action, engine::Key key,
                  engine::GamepadButton button = engine::GamepadButton::Count) {
  InputControl c;
  c.Action = action;
  c.key = key;
  c.button = button;
  return c;
}

// Fills two lists, one for buttons with key and gamepad bindings, the other for the keyboard
// alone.
void RegisterInputManager() {
  engine::Templates::Get().Register(kInputManagerTemplate, [] {
    engine::GameObject* root = engine::GameObject::Create(kInputManagerTemplate);
    auto* hub = root->AddComponent<InputManager>();
    using engine::GamepadButton;
    using engine::Key;
    hub->buttonControls = {
        Bind("Punch", Key::J, GamepadButton::X),    Bind("Kick", Key::K, GamepadButton::Y),
        Bind("Jump", Key::Space, GamepadButton::A), Bind("Defend", Key::L, GamepadButton::RightShoulder),
        Bind("Grab", Key::G, GamepadButton::B),     Bind("Run", Key::LeftShift, GamepadButton::LeftShoulder)};
    // The six actions above appear again with the same keys, joined by the four directions. A key
    // changed in one list must be changed in the other to keep them alike.
    hub->keyBoardControls = {Bind("Left", Key::Left),    Bind("Right", Key::Right), Bind("Up", Key::Up),
                             Bind("Down", Key::Down),    Bind("Punch", Key::J),     Bind("Kick", Key::K),
                             Bind("Jump", Key::Space),   Bind("Defend", Key::L),    Bind("Grab", Key::G),
                             Bind("Run", Key::LeftShift)};
    return root;
  });
}

}  // namespace

void RegisterProjectileTemplates() {
  // The row is captured by value, so the lambda does not depend on the loop variable.
  for (const ProjectileDef& def : kProjectiles)
    engine::Templates::Get().Register(def.name, [def] { return BuildProjectile(def); });
  RegisterEffect(kDustLandTemplate, {0.75f, 0.7f, 0.6f, 0.8f}, 0.6f, 0.4f);
  RegisterEffect(kDustJumpTemplate, {0.75f, 0.7f, 0.6f, 0.8f}, 0.4f, 0.3f);
  RegisterEffect(kDefendEffectTemplate, {0.4f, 0.7f, 1.0f, 0.7f}, 0.7f, 0.25f);
  RegisterEffect("BoostEffect", {1.0f, 0.35f, 0.2f, 0.7f}, 1.6f, 0.6f);
  RegisterEffect("ReviveEffect", {1.0f, 0.95f, 0.6f, 0.7f}, 1.6f, 0.8f);
  RegisterInputManager();
}

}  // namespace content
