#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/units/damage_object.h"
#include "combat/units/direction.h"
#include "core/audio/audio_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
}  // namespace engine
class TimeToLive;

// A thrown or fired object (with a rigid body, a box collider and a TimeToLive). Its spawner sets
// its direction and attack record before its first frame; it damages on trigger contact or in one
// blast, and ends after its life time.
class Projectile : public engine::Component {
 public:
  float speed = 10;
  float upSpeed = 0;
  float angularSpeed = 0;
  bool isKnockdown = false;
  DIRECTION direction = DIRECTION::Right;
  bool increaseSizeOnCollision = false;
  bool isBlast = false;
  bool destroyOnHit = false;
  std::string EffectOnSpawn;
  std::optional<DamageObject> damage;
  bool isAIProjectile = false;
  bool damageAll = false;
  int aiDamage = 0;
  std::string effectDestroy;
  std::string objectToSpawnOnDestroy;
  std::optional<DamageObject> damageBackup;
  engine::Handle<TimeToLive> liveTime;
  bool ignoreEnemyLayer = false;
  bool ignorePlayerLayer = false;
  bool instantBlast = false;
  bool isCollider = false;
  bool overrideDirection = false;
  bool isBossMissile = false;
  bool isBoss_2_4Grenade = false;
  // Targets gathered for the blast; each is struck at most once by this projectile.
  std::vector<engine::Handle<engine::GameObject>> allObjectsToDamageOnBlast;
  AudioManager::AllSounds soundOnDestroy = AudioManager::AllSounds::MALEDEATH;
  bool createProjectileSound = false;
  bool createBounceSound = false;
  std::string woodenCrateDestroyed;
  bool destroyed = false;  // the blast has been dealt
  bool hitPlayerOrEnemy = false;

  static void RegisterMethods(engine::MethodTable& methods);
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The hero's spawner hands its weapon's record.
  void SetDamage(const DamageObject& d) { damage = d; }
  // An enemy's spawner: a copy whose damage is scaled by the difficulty's weapon multiplier.
  void SetDamageAI(const DamageObject& d);

  void DisableTrigger();
  void ColliderBlast();
  void Bomb();
  // Strikes every gathered target not struck before.
  void Blast();
  // Runs the destruction effects once and destroys the object.
  void DestroyProjectile();
  // Told by the TimeToLive when the life time is over.
  void OnLifeEnd();

 private:
  engine::BoxCollider* Box() const;
  void SetBox(float edge, bool trigger);
  void Gather(engine::GameObject& target);
  void ContactDamage(engine::GameObject& other);
  // Knocks the enemy the other object belongs to down (bosses stand).
  void KnockDownEnemy(engine::GameObject& other);
  void PlayDestroySounds();
  std::vector<engine::ObjectId> struck_;  // objects the blast has struck
  bool ended_ = false;
};
