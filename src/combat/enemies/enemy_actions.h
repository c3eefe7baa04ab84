#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/enemies/boss_traits.h"
#include "combat/enemies/enemy_tactic.h"
#include "combat/units/damage_object.h"
#include "combat/units/enemy_unit.h"
#include "combat/units/gender.h"
#include "combat/units/hero_motion.h"
#include "combat/units/hero_unit.h"
#include "combat/units/unit_animator.h"
#include "combat/units/unit_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/vector3.h"

namespace engine {
class CapsuleCollider;
class Collider;
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine
class Combos;
class HealthSystem;
struct Weapon;

// The body of every enemy and boss: perception, movement, attacks, weapons and the reactions to
// hits. EnemyAI adds the per-frame decisions on top; the split follows the body's responsibilities
// (enemy_actions*.cpp for the body, enemy_ai*.cpp for the decisions).
class EnemyActions : public engine::Component, public IDamagable<DamageObject>, public EnemyUnit {
 public:
  // The special behaviour of a body; the boss values pair a body with its boss script, whose departures
  // from the plain rules are the body's bossTraits.
  enum class AllEnemyTypes : int32_t {
    Normal = 0,
    SuicideBomber = 1,
    AxeMan = 2,
    Ninja = 3,
    Bomber = 4,
    Crateseeker = 5,
    Crate = 6,
    Boss_2_4 = 7,
    Boss_1_6 = 8,
    Boss_2_9 = 9,
    Boss_3_6 = 10,
    Boss_3_12 = 11,
    Boss_4_6 = 12,
  };
  using Gender = ::Gender;

  // Raised with the dying unit's object, while anybody listens.
  static inline engine::Event<engine::GameObject*> OnUnitDestroy;

  bool isBossAI = false;
  BossTraits bossTraits;
  bool lockCameraForBoss = false;
  engine::Vector3 lockCameraPos;
  bool useCombo = false;
  Gender aiGender = Gender::MALE;
  AllEnemyTypes curEnemyType = AllEnemyTypes::Normal;
  bool alwaysFollowCrate = false;
  engine::Handle<engine::GameObject> target;
  engine::Handle<UnitAnimator> animator;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<engine::CapsuleCollider> capsule;
  std::vector<DamageObject> AttackList;  // the current chain, chosen from enemyCombo
  DamageObject jumpKick;
  bool PickRandomAttack = false;
  float hitZRange = 2;
  float defendChance = 0;  // percent
  float hitRecoveryTime = 0.4f;
  float standUpTime = 1.1f;
  bool canDefendDuringAttack = false;
  bool AttackPlayerAirborne = false;
  std::optional<DamageObject> lastAttack;  // the attack whose hit check comes next
  int AttackCounter = 0;
  bool canHitEnemies = false;
  bool canHitDestroyableObjects = false;
  float lastAttackTime = 0;
  bool pickARandomName = false;
  std::string enemyNamesList;  // the names asset's text, one name per line; "" when missing
  std::string enemyName;
  float attackRangeDistance = 1.4f;
  float closeRangeDistance = 2;
  float midRangeDistance = 3;
  float farRangeDistance = 4.5f;
  float RangeMarging = 1;
  float walkSpeed = 1.95f;
  float originalWalkSpeed = 1.95f;
  float walkBackwardSpeed = 1.2f;
  float sightDistance = 10;
  float attackInterval = 1.2f;
  float weaponAttackInterval = 3;
  float originalAttackInterval = 1.5f;
  float rotationSpeed = 15;  // radians per second
  float KnockdownTimeout = 0;
  float KnockdownUpForce = 5;
  float KnockbackForce = 4;
  int HitLayerMask = 0;
  bool canBeGrabbed = true;
  std::shared_ptr<Weapon> currentWeapon;
  bool canPickUpWeapon = true;
  bool canRun = false;
  bool axeStuck = false;
  bool spinningBoss = false;
  int hitCounter = 0;
  int damageCounter = 0;
  bool isInvincible = false;
  engine::Handle<engine::NavMeshAgent> agent;
  RANGE range = RANGE::ATTACKRANGE;
  ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
  UNITSTATE enemyState = UNITSTATE::IDLE;
  int currentDirection = 1;  // 1 looks along +x, -1 along -x
  bool targetSpotted = false;
  bool isGrounded = false;
  bool isDead = false;
  engine::Vector3 moveDirection;
  float distance = 0;
  engine::Vector3 fixedVelocity;
  bool updateVelocity = false;
  std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH,
                                          UNITSTATE::ATTACK,
                                          UNITSTATE::DEFEND,
                                          UNITSTATE::GROUNDHIT,
                                          UNITSTATE::HIT,
                                          UNITSTATE::IDLE,
                                          UNITSTATE::KNOCKDOWNGROUNDED,
                                          UNITSTATE::STANDUP,
                                          UNITSTATE::PICKUPITEM};
  std::vector<UNITSTATE> HitableStates{UNITSTATE::ATTACK,  UNITSTATE::DEFEND, UNITSTATE::HIT,
                                       UNITSTATE::IDLE,    UNITSTATE::KICK,   UNITSTATE::PUNCH,
                                       UNITSTATE::STANDUP, UNITSTATE::WALK,   UNITSTATE::KNOCKDOWNGROUNDED,
                                       UNITSTATE::GRABBED, UNITSTATE::GRABING};
  engine::Vector3 distanceToTarget;
  std::vector<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND,
                                          UNITSTATE::ATTACK};
  std::vector<UNITSTATE> attackStates{UNITSTATE::IDLE,   UNITSTATE::WALK, UNITSTATE::DEFEND,
                                      UNITSTATE::ATTACK, UNITSTATE::KICK, UNITSTATE::PUNCH};
  bool canKick = false, canPunch = false, canGrab = false;
  bool isUsingPunchCombo = false;
  engine::Handle<Combos> enemyCombo;
  engine::Handle<HeroUnit> playerCombat;
  bool gotHit = false;
  float weaponEquipTime = 0;
  bool canWalkBack = false;
  bool addedScoreToCounter = false;
  bool attackWalk = false;
  engine::Handle<HeroMotion> playerMovement;
  engine::Handle<HealthSystem> health;
  bool cameraLocked = false;
  bool autoWalkedToBoss = false;
  engine::Handle<engine::GameObject> bulletSpawnPoint;
  int bulletDamage = 0;
  engine::Handle<engine::GameObject> weapon;  // the held pick-up object
  bool canGrabPlayer = false;
  bool triggered = false;
  int punchDamage = 0, kickDamage = 0;
  engine::Handle<engine::GameObject> weaponBoneParent;
  bool canWalk = true;
  bool canWalkKnocked = true;
  int timesToUseWeapon = 0;
  bool hasCrate = false;
  int jumpInterval = 1;  // seconds
  bool countedForNumberOfEnemiesOnScreen = false;
  bool jumped = false;
  float jumpTime = 0;
  int maxNumOfCoinsRewarded = 1;  // coins of a kill, times the difficulty's rank + 1

  static void RegisterMethods(engine::MethodTable& methods);

  // Start-up shared by every body (enemy_actions.cpp).
  void OnStart();
  // Turns toward t (a triggered unit only) by at most rotationSpeed per second.
  void LookAtTarget(engine::GameObject* t);
  void TurnToDir(int direction);
  void WalkTo(float proximityRange, float movementMargin, bool useFathFinding);
  // Asks for a walking velocity for the next physics step; zero in the no-movement states.
  void Move(engine::Vector3 direction, float speed);
  void SetVelocity(engine::Vector3 velocity);
  // A downward ray from the capsule centre that ignores this unit's own colliders and triggers; asking
  // changes nothing.
  bool IsGrounded() const;
  // Stores IsGrounded in isGrounded and, once the body of a jump has been in the air, lands the jump;
  // the unit's frame and its jump watch the ground through it.
  bool TrackGround();
  void Ready() override;
  void EnableWalk() { canWalk = true; }
  void GetReadyToWalkKnocked() { canWalkKnocked = true; }
  engine::Routine JumpSequence(float forwardVelocity, float upVelocity);
  void JumpKick();
  void LandedOnGround();
  // One non-empty line of enemyNamesList, drawn at random; "" (and a log line) without a list.
  std::string GetRandomName();
  void GoToIdle() { enemyState = UNITSTATE::IDLE; }

  // Attacks (enemy_actions_attack.cpp).
  // Takes the trigger by value: a throw releases the weapon whose record the caller may have named.
  void ATTACK(bool hasWeapon, std::string animeTrigger);
  void CheckForHit() override;
  engine::Routine SpawnProjectileAI(std::string name, float delay);
  // After delay: the thrown weapon's projectile appears.
  engine::Routine ThrowHeldWeapon(std::string name, float delay);
  // A blow before the thrown weapon's projectile appeared: the throw is off and the weapon is in
  // hand again, so the blow drops it as its pick-up.
  void TakeBackCutThrow();
  // Creates the named projectile template now, from the spawn point or the weapon bone.
  void SpawnProjectileNow(const std::string& name);
  void SpawnProjectileCoroutine();
  void ThrowWornWeapon() override;
  void LaunchProjectile(const std::string& name) override;
  // The depth gap to the target is below 0.3.
  bool PlayerIsWithinRange() const;
  void LeavePlayerGrab();

  // Weapons (enemy_actions_weapons.cpp).
  void PickupWeapon();
  void pickupItem(engine::GameObject& item);
  void CheckIfAnyWeaponIsPicked();
  void equipWeapon(std::shared_ptr<Weapon> w) override;
  // Equips the weapon of the pick-up template at start and removes the pick-up.
  void EquipStartWeapon(const std::string& pickUpTemplate);
  void SetHasCrate();
  engine::Routine DropCurrentWeapon(float delay);
  // The band limits of an armed unit.
  void SetArmedRanges();
  // Removes the weapon model held under the weapon bone.
  void DestroyHeldModel();

  // Reactions (enemy_actions_hit.cpp).
  void Hit(DamageObject& d) override;
  void Defend();
  engine::Routine HitDelayed(DamageObject d);
  void ShowHitEffectAtPosition(engine::Vector3 position);
  engine::Routine GroundHit();
  engine::Routine KnockDownSequence(engine::Handle<engine::GameObject> inflictor);

  // Hooks of the decisions layer.
  virtual void Death() {}
  virtual void SetTriggered() { triggered = true; }
  virtual void UsePath() {}
  // The weapon search's wake-up when the target comes within 3 in x; EnemyAI does it once.
  virtual void WakeUpByProximity() {}

  // What the hero, the registry, health, pick-ups and the animator ask of the body.
  UNITSTATE state() const override { return enemyState; }
  int FacingX() const override { return currentDirection; }
  bool IsBoss() const override { return isBossAI; }
  bool IsDead() const override { return isDead; }
  bool InJump() const override { return jumped; }
  bool CanBeGrabbed() const override { return canBeGrabbed && !hasCrate; }
  bool HasStarted() const { return unitStarted_; }
  float Now() const;

 protected:
  // The physics-step and after-frame parts that EnemyAI calls from its own entry points.
  void FixedUpdateActions();
  void LateUpdateActions();
  UnitAnimator* Anim() const { return animator.Get(); }
  void AnimFloat(const char* name, float value);
  void AnimBool(const char* name, bool value);
  void AnimTrigger(const std::string& name);
  void AnimReset(const char* name);
  void SetAnimDirection();
  void StopEverything();
  engine::Vector3 Facing() const { return {static_cast<float>(currentDirection), 0, 0}; }
  bool IsType(AllEnemyTypes t) const { return curEnemyType == t; }
  bool Grounded() const;
  void AgentOn(bool on);
  void SetDestinationToTarget();
  void SlideStep(engine::Vector3 landing, engine::Vector3 restVelocity, float t);
  // A knockdown turns the body to face the inflictor's side (1: +x) and starts the launch clip.
  void FaceKnockdown(int dir);
  // The body as its knockdown flight drives it (enemy_actions_hit.cpp).
  struct FlightBody;

  bool unitStarted_ = false;
  bool leftGround_ = false;  // the jump's body has been seen in the air
  engine::RoutineHandle jump_;  // the jump under way

 private:
  std::shared_ptr<Weapon> pendingThrow_;  // let go of by a throw whose projectile has not appeared yet
  bool AttackGate();
  void ChooseChain();
  bool WeaponAttack(const std::string& animeTrigger);
  bool ThrowRow(const std::string& animeTrigger);
  void GrabHero();
  // Strikes every damageable object in the hit box once; true when the hero was among them.
  bool StrikeVictims(const std::vector<engine::Collider*>& colliders, bool& touched);
  void WearWeapon();
  void TakeDamage(DamageObject& d);
  void Reward();
  void PushHitReaction(const DamageObject& d);
};
