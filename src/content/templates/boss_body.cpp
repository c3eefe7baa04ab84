/*
 * Reshapes an enemy body that is already built into a boss, and hangs box-shaped weapon parts on a
 * bone. MakeBossBody hands back the EnemyAI so the caller can go on to set its type, speed and
 * attacks.
 */
#include "content/templates/boss_body.h"

#include "combat/enemies/enemy_ai.h"
#include "content/data/enemy_names.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace content {

EnemyAI* MakeBossBody(engine::GameObject& root, std::string_view boss, const char* shownName,
                      const BossLook& look) {
  root.name = EnemyTemplateName(boss);
  // root must already carry an EnemyAI; the body, capsule and figure below are adjusted only where
  // present.
  auto* ai = root.GetComponent<EnemyAI>();
  ai->isBossAI = true;
  ai->pickARandomName = false;
  ai->enemyName = shownName;
  ai->canPickUpWeapon = false;
  ai->defendChance = 0;
  if (auto* body = root.GetComponent<engine::Rigidbody>()) body->mass = look.mass;
  if (auto* capsule = root.GetComponent<engine::CapsuleCollider>()) {
    // The centre stays at half the height, so the capsule's foot rests at the root's origin: scale
    // 1.5 gives height 2.7 and centre 1.35.
    capsule->center = {0, 0.9f * look.scale, 0};
    capsule->height = 1.8f * look.scale;
    capsule->radius = 0.3f * look.scale;
  }
  if (auto* figure = root.GetComponentInChildren<engine::FigureRenderer>()) {
    figure->scale = look.scale;
    figure->costume = look.costume;
  }
  return ai;
}

void AddWeaponParts(engine::GameObject& bone, std::initializer_list<WeaponPart> parts) {
  for (const WeaponPart& part : parts) {
    engine::GameObject* piece = engine::GameObject::Create(part.name, &bone);
    piece->transform().SetLocalPosition(part.at);
    auto* look = piece->AddComponent<engine::MeshRenderer>();
    look->mesh = engine::PrimitiveKind::Box;
    look->size = part.size;
    look->SetMaterial(engine::Material::Create(part.color));
  }
}

}  // namespace content
