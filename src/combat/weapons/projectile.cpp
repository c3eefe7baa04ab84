/*
 * Moves a thrown or fired object and turns its trigger contacts into damage. Start sets the
 * velocity and schedules the timed steps; OnTriggerEnter filters a contact and passes it to
 * ContactDamage, which hits at once or, for a blast, gathers targets that Blast strikes later. Two
 * flags tie the paths together: ended_ lets DestroyProjectile run once, and destroyed tells it
 * whether a blast was already dealt. Ending the projectile cancels the steps still scheduled.
 */
#include "combat/weapons/projectile.h"

#include <algorithm>

#include "combat/units/enemy_unit.h"
#include "combat/units/health_system.h"
#include "combat/units/hero_unit.h"
#include "combat/units/physics_layers.h"
#include "combat/units/time_to_live.h"
#include "combat/weapons/area_damage.h"
#include "core/audio/global_audio_player.h"
#include "core/catalogue/inventory.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {
IDamagable<DamageObject>* DamagableOf(engine::GameObject& object) {
  return object.GetComponentInParent<IDamagable<DamageObject>>();
}
}  // namespace

// The Invoke calls below use these same strings, so a name changed here has to change there too.
void Projectile::RegisterMethods(engine::MethodTable& m) {
  m.Add("DisableTrigger", &Projectile::DisableTrigger);
  m.Add("ColliderBlast", &Projectile::ColliderBlast);
  m.Add("Bomb", &Projectile::Bomb);
  m.Add("Blast", &Projectile::Blast);
  m.Add("OnLifeEnd", &Projectile::OnLifeEnd);
}

void Projectile::Awake() { liveTime = GetComponent<TimeToLive>(); }

engine::BoxCollider* Projectile::Box() const { return GetComponent<engine::BoxCollider>(); }

void Projectile::SetBox(float edge, bool trigger) {
  if (engine::BoxCollider* box = Box()) {
    box->size = {edge, edge, edge};
    box->isTrigger = trigger;
  }
}

void Projectile::SetDamageAI(const DamageObject& d) {
  damage = d;
  // The multiplier is applied to the incoming figure, not the stored one, so a second call
  // replaces the damage instead of scaling it twice.
  damage->damage = d.damage * GameConstants::curWeaponMultiplier.Get();
}

void Projectile::Start() {
  const float dir = Sign(direction);
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    // The override reads the facing given by the spawner, so it has to run before the rotation
    // further down replaces that facing.
    body->SetVelocity(overrideDirection ? transform().forward() * speed
                                        : engine::Vector3{speed * dir, upSpeed, 0});
    body->SetAngularVelocity({0, 0, direction == DIRECTION::Right ? angularSpeed : -angularSpeed});
  }
  // The box starts as a trigger and, for isCollider projectiles, turns solid 0.1 s later.
  if (engine::BoxCollider* box = Box()) box->isTrigger = true;
  Invoke("DisableTrigger", 0.1f);
  if (!liveTime) liveTime = GetComponent<TimeToLive>();
  // With a LifeTime of 2 s the box becomes a trigger of edge 2 at 1.8 s, which leaves 0.2 s to
  // gather targets before the end.
  if (liveTime) Invoke("ColliderBlast", liveTime->LifeTime - 0.2f);
  if (isBlast) allObjectsToDamageOnBlast.clear();
  transform().SetRotation(direction == DIRECTION::Right ? engine::Quaternion::Euler(0, 180, 0)
                                                        : engine::Quaternion::identity());
  if (!EffectOnSpawn.empty()) engine::Templates::Instantiate(EffectOnSpawn, transform().position());
  // The backup serves only when the spawner set no record. If both are empty, a blast hurts nobody
  // unless damageAll supplies a record.
  if (!damage) damage = damageBackup;
  const std::string& name = gameObject().name;
  // These two kinds do not wait for a contact: the box grows to edge 3 and the blast follows 0.2 s
  // later with whatever was gathered by then.
  if (instantBlast &&
      (name.find("SuicideBomb") != std::string::npos || name.find("Mine") != std::string::npos)) {
    SetBox(3, true);
    Invoke("Blast", 0.2f);
  }
  if (createProjectileSound && AudioManager::instance)
    AudioManager::instance->PlayOneShot(AudioManager::AllSounds::granadeThrow);
  // Bomb adds its own 0.2 s, so this blast is due 1.4 s after Start.
  if (name.find("ProjectileBombAI") != std::string::npos) Invoke("Bomb", 1.2f);
  if (isBoss_2_4Grenade && damage) damage->animTrigger = "Boss_2_4";
}

void Projectile::DisableTrigger() {
  // Other projectiles stay triggers for their whole flight.
  if (!isCollider) return;
  if (engine::BoxCollider* box = Box()) box->isTrigger = false;
}

void Projectile::ColliderBlast() {
  if (engine::BoxCollider* box = Box()) {
    box->isTrigger = true;
    box->size = {2, 2, 2};
  }
}

void Projectile::Bomb() {
  engine::Log::Info("calling bomb");
  instantBlast = true;
  SetBox(3, true);
  ignoreEnemyLayer = false;
  isAIProjectile = false;
  Invoke("Blast", 0.2f);
}

// Compares object ids, so a target touched several times, or through several colliders, is held
// once.
void Projectile::Gather(engine::GameObject& target) {
  const engine::ObjectId id = target.id();
  for (const auto& held : allObjectsToDamageOnBlast)
    if (held.id() == id) return;
  allObjectsToDamageOnBlast.emplace_back(&target);
}

void Projectile::Blast() {
  // Set before any target is struck: DestroyProjectile, called at the end, would otherwise start a
  // second blast.
  destroyed = true;
  if (damageAll && !damage) {
    damage = DamageObject(200, &gameObject());
    damage->DefenceOverride = true;
  }
  for (const auto& target : allObjectsToDamageOnBlast) {
    // Several blasts can be scheduled with different delays. struck_ outlives a single call, so a
    // later blast reaches only targets gathered since the earlier one.
    if (!target || std::find(struck_.begin(), struck_.end(), target.id()) != struck_.end()) continue;
    struck_.push_back(target.id());
    if (auto* damagable = DamagableOf(*target); damagable && damage) {
      // A separate copy per target keeps changes made to the record during one hit from reaching
      // the next target.
      DamageObject copy = *damage;
      damagable->Hit(copy);
    }
  }
  if (destroyOnHit) DestroyProjectile();
}

void Projectile::OnTriggerEnter(engine::Collider& otherCollider) {
  if (ended_) return;
  // A bomb that leaves a blast behind goes off on what it strikes, not on the level's trigger volumes.
  if (otherCollider.isTrigger && !objectToSpawnOnDestroy.empty() && woodenCrateDestroyed.empty()) return;
  engine::GameObject& other = otherCollider.gameObject();
  const bool player = other.CompareTag("Player"), enemy = other.CompareTag("Enemy");
  // Recorded ahead of the layer filter, so even a contact ignored below selects the hit version of
  // the metal crate sound.
  if (player || enemy) hitPlayerOrEnemy = true;
  if ((ignoreEnemyLayer && other.layer == PhysicsLayers::kEnemy) ||
      (!isBlast && other.layer == PhysicsLayers::kPickUp && objectToSpawnOnDestroy.empty()) ||
      (ignorePlayerLayer && other.layer == PhysicsLayers::kHero))
    return;
  // A crate hitting an enemy takes aiDamage straight off the hit points. The remains template must
  // be set before DestroyProjectile, which spawns it, and the return keeps ContactDamage from
  // hurting the same enemy again.
  if (!woodenCrateDestroyed.empty() && enemy) {
    if (auto* health = other.GetComponentInParent<HealthSystem>()) health->SubstractHealth(aiDamage);
    KnockDownEnemy(other);
    objectToSpawnOnDestroy = woodenCrateDestroyed;
    if (Inventory::instance) Inventory::instance->Reward(&gameObject());
    DestroyProjectile();
    return;
  }
  // Grows the box while keeping it solid or a trigger, as it was.
  if (isBlast && increaseSizeOnCollision && !player) SetBox(3, Box() && Box()->isTrigger);
  ContactDamage(other);
  const bool heroBlast = !isAIProjectile && isBlast;
  if (heroBlast && !player) Invoke("Blast", 0.04f);
  if (!isAIProjectile && isKnockdown && enemy) KnockDownEnemy(other);
  if (heroBlast && instantBlast) {
    engine::Log::Info("bomb collided with increased size");
    SetBox(4, true);
    Invoke("Blast", 0.05f);
  }
  if (isAIProjectile && isBlast && other.CompareTag("Ground")) {
    SetBox(4, true);
    Invoke("Blast", 0.04f);
  }
  // Gathered targets are not lost when an instantBlast projectile ends here: DestroyProjectile
  // deals the blast itself before it cancels the scheduled ones.
  if (!isBossMissile && (!objectToSpawnOnDestroy.empty() || (destroyOnHit && !isCollider) || instantBlast))
    DestroyProjectile();
  if (other.layer == PhysicsLayers::kDestroying) DestroyProjectile();
}

// Without isAIProjectile the projectile hurts what is not the player, with it the player, and
// damageAll opens both paths. The player's path uses aiDamage instead of the damage record and
// acts at once, even for a blast projectile.
void Projectile::ContactDamage(engine::GameObject& other) {
  const bool player = other.CompareTag("Player");
  if ((!isAIProjectile || damageAll) && !player) {
    if (IDamagable<DamageObject>* target = DamagableOf(other)) {
      if (isBlast) {
        // The damagable component may sit on a parent of the touched collider, so its owner is
        // gathered rather than the touched object.
        if (auto* owner = dynamic_cast<engine::Component*>(target)) Gather(owner->gameObject());
        Invoke("Blast", 0.1f);
      } else if (damage) {
        DamageObject copy = *damage;
        target->Hit(copy);
        if (destroyOnHit) DestroyProjectile();
      }
    }
  }
  if ((isAIProjectile || damageAll) && player) {
    if (auto* hero = other.GetComponentInParent<HeroUnit>()) {
      if (isKnockdown)
        hero->Knockdown(&gameObject());
      else
        hero->GetHit();
      hero->ProjectileDamage(&gameObject(), aiDamage);
    }
    if (destroyOnHit) DestroyProjectile();
  }
  if (damageAll && other.CompareTag("Enemy")) {
    if (auto* health = other.GetComponentInParent<HealthSystem>()) health->SubstractHealth(aiDamage);
    KnockDownEnemy(other);
  }
}

void Projectile::KnockDownEnemy(engine::GameObject& other) {
  if (auto* unit = other.GetComponentInParent<EnemyUnit>()) unit->Knockdown(&gameObject());
}

void Projectile::OnCollisionEnter(const engine::Collision&) {
  if (createBounceSound && createProjectileSound) GlobalAudioPlayer::PlaySFX("Bounce");
}

void Projectile::OnLifeEnd() { DestroyProjectile(); }

void Projectile::DestroyProjectile() {
  if (ended_) return;
  // Set before the blast below, because Blast calls back into this method when destroyOnHit is
  // set.
  ended_ = true;
  const engine::Vector3 at = transform().position();
  if (!effectDestroy.empty()) engine::Templates::Instantiate(effectDestroy, at);
  if (!objectToSpawnOnDestroy.empty()) {
    engine::GameObject* left = engine::Templates::Instantiate(objectToSpawnOnDestroy, at + engine::Vector3::up() * 0.2f);
    // A blast zone it leaves behind strikes with the projectile's own damage.
    if (auto* zone = left ? left->GetComponent<AreaDamage>() : nullptr) zone->SpawnAreaDamage(aiDamage);
  }
  // Covers projectiles that end before their scheduled blast; only targets gathered so far are
  // struck.
  if ((isCollider || instantBlast) && !destroyed) Blast();
  PlayDestroySounds();
  CancelInvoke();
  engine::Destroy(&gameObject());
}

void Projectile::PlayDestroySounds() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  using S = AudioManager::AllSounds;
  if (soundOnDestroy == S::WOODCRATE_DESTROY) audio->PlayOneShot(S::WOODCRATE_DESTROY);
  if (soundOnDestroy == S::METALCRATE_DESTROY)
    audio->PlayOneShot(hitPlayerOrEnemy ? S::METALCRATE_HIT_PLAYER_OR_ENEMY : S::METALCRATE_DESTROY);
  // A blast projectile plays this on top of a crate sound chosen above. With OTHER it plays the
  // named effect below instead, and a projectile that is neither a blast nor set to one of these
  // sounds ends silently.
  if (soundOnDestroy == S::BOMBER_BLAST || (isBlast && soundOnDestroy != S::OTHER))
    audio->PlayOneShot(S::BOMBER_BLAST);
  else if (isBlast)
    GlobalAudioPlayer::PlaySFX("Boss2_GremadeExplode");
}
