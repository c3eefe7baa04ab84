#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/camera/time_scale_change.h"
#include "combat/controls/input_manager.h"
#include "combat/units/combo_set.h"
#include "combat/units/damage_object.h"
#include "combat/units/direction.h"
#include "combat/units/gender.h"
#include "combat/units/hero_unit.h"
#include "combat/units/unit_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine
class PlayerMovement;
class UnitAnimator;
struct Weapon;

// The hero's fighting component: dispatches attack presses, runs punch and kick chains and the
// jump kick, checks hits at the clips' hit frames, fills and spends the rage meter, grabs enemies,
// picks up, uses and drops weapons and crates, and takes hits: blocks, hit reactions, knockdowns,
// death and revive.
class PlayerCombat : public engine::Component, public IDamagable<DamageObject>, public HeroUnit {
 public:
  // Raised 1.3 s after the hero dies, while somebody listens: true offers the revive, false leads
  // to the lose screen.
  static inline engine::Event<bool> onDeathScreen;

  Gender playerGender = Gender::MALE;
  engine::Handle<engine::GameObject> weaponBone;
  engine::Handle<UnitAnimator> animator;
  engine::Handle<UnitState> playerState;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<PlayerMovement> playerMovement;
  bool playerReadyToWalk = true;
  float hitZRange = 2;

  // Attacks and chains.
  int attackNum = -1;
  std::vector<ComboSet> PunchComboSet, KickComboSet;
  std::vector<DamageObject> PunchCombo, KickCombo;
  DamageObject JumpKickData, GroundPunchData, GroundKickData, GrabKickData, RunningPunch, RunningKick;
  std::optional<DamageObject> lastAttack;  // the attack in progress or last made
  bool comboContinueOnHit = true;
  bool resetComboChainOnChangeCombo = false;
  float GroundAttackDistance = 1.5f;
  DIRECTION currentDirection = DIRECTION::Right;
  bool continuePunchCombo = false, continueKickCombo = false;
  float lastAttackTime = 0;
  bool targetHit = false;
  int HitLayerMask = 0;
  bool isGrounded = false;
  engine::Vector3 fixedVelocity;
  bool updateVelocity = false;
  std::string lastAttackInput;
  DIRECTION lastAttackDirection{0};
  int hitCounter = 0;
  float lastHitTime = 0;
  bool canCountHit = true;  // set by a target that accepted the hero's hit; cleared after each check
  bool allowEnemySpacing = true;
  bool isInvincible = false;
  bool lastHitWasPunch = false;
  bool useAll = false;
  int punchHitIndex = 0, kickHitIndex = 0;
  std::vector<UNITSTATE> AttackStates{UNITSTATE::HIT,     UNITSTATE::IDLE,    UNITSTATE::WALK,
                                      UNITSTATE::RUN,     UNITSTATE::JUMPING, UNITSTATE::PUNCH,
                                      UNITSTATE::KICK,    UNITSTATE::DEFEND,  UNITSTATE::GRABBED,
                                      UNITSTATE::GRABING, UNITSTATE::GRABKICK};
  std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE,    UNITSTATE::WALK,     UNITSTATE::RUN,
                                        UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND,
                                        UNITSTATE::DEFEND};

  // Rage.
  float rage = 0;
  bool isRageOn = false;

  // Held things.
  std::shared_ptr<Weapon> currentWeapon;
  int weaponDamage = 0;
  bool hasCrate = false;
  engine::Handle<engine::GameObject> grabbedEnemy;
  engine::Handle<engine::GameObject> itemInRange;  // the pick-up the hero stands at

  // Taking hits.
  bool blockAttacksFromBehind = false;
  bool invulnerableDuringJump = false;
  float hitKnockBackForce = 1.5f;
  int knockdownHitCount = 3;
  int hitKnockDownCount = 0;
  int hitKnockDownResetTime = 2;
  float LastHitTime = 0;
  float KnockdownTimeout = 0;
  float KnockdownUpForce = 5;
  float KnockbackForce = 4;
  float KnockdownStandUpTime = 0.8f;
  std::string dropSFX;
  bool isDead = false;
  bool knocked = false;
  engine::Handle<engine::GameObject> reviveSpawnPoint;
  bool isRevivingPlayer = false;
  std::vector<UNITSTATE> HitableStates{UNITSTATE::DEFEND,     UNITSTATE::HIT,         UNITSTATE::IDLE,
                                       UNITSTATE::LAND,       UNITSTATE::PUNCH,       UNITSTATE::KICK,
                                       UNITSTATE::THROW,      UNITSTATE::WALK,        UNITSTATE::RUN,
                                       UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH, UNITSTATE::GRABBED,
                                       UNITSTATE::GRABING,    UNITSTATE::GRABKICK,    UNITSTATE::PICKUPITEM};
  std::vector<UNITSTATE> DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK, UNITSTATE::RUN};
  bool godModeOn = false;
  // Developer build: the developer keys (HeroDeveloperKeys) work and a death offers the revive without
  // a video.
  bool developerMode = false;

  static void RegisterMethods(engine::MethodTable& methods);
  // Makes itself the level's player (GameManager.player).
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  engine::GameObject& HeroObject() override { return gameObject(); }
  UNITSTATE state() const override;
  bool IsDead() const override { return isDead; }
  void SetState(UNITSTATE s);
  bool CarriesCrate() const override { return hasCrate; }
  void HeldAt(engine::Vector3 position, DIRECTION facing) override;
  void CountThisHit() override { canCountHit = true; }
  void BecomeInvincible() override { isInvincible = true; }

  // Input.
  void OnInputEvent(const std::string& action, BUTTONSTATE buttonState);
  void OnDirectionInputEvent(engine::Vector2 inputVector, bool doubleTapActive);

  // Attacks (player_combat.cpp).
  void doAttack(const DamageObject& damageObject, UNITSTATE attackState, const std::string& inputAction);
  void Ready() override;
  void CheckForHit() override;
  engine::Routine JumpKickInProgress();
  void UpdateCounter();
  void ResetTrigger();
  void NormalTime();
  void SetVelocity(engine::Vector3 velocity);
  void TurnToDir(DIRECTION dir);
  // A downward ray from the capsule centre meets the floor or an item; asking changes nothing.
  bool IsGrounded() const;
  // On the ground a jump kick is over: its trigger and flag are cleared and a kicking hero is idle.
  void EndJumpKick();
  // A jump kick that has found no ground to land on for this long ends anyway.
  static constexpr float kJumpKickLimit = 3;
  // A registered active enemy in front of the hero, nearer than GroundAttackDistance, lies on the ground.
  bool NearbyEnemyDown() const;

  // Rage and boost (player_combat_boost.cpp).
  void BoostUp();
  void BoostUpInGarage();
  engine::Routine RevertBoostEffect(float delay);
  engine::Routine BoostToIdle();

  // Grabs, pick-ups, weapons and crates (player_combat_items.cpp).
  // Seizes the enemy in front when it faces the hero; an attempt without a target lets go 0.3 s later.
  void Grab();
  // The nearest registered active enemy in front within GroundAttackDistance; none when it lies on
  // the ground.
  engine::GameObject* GetNearbyEnemy() const;
  // Lets the held enemy go and cancels the pending releases.
  void LeaveGrab();
  // Breaks the hold: "BreakGrab" now, the release 0.3 s later.
  void LeaveGrabTimeOut();
  // Marks the hold's 2 s point; the break itself is LeaveGrabTimeOut's.
  void EnemyBreakGrab();
  void ResetGrab();
  // Told by a pick-up that the hero entered or left its reach.
  void ItemInRange(engine::GameObject* item);
  void ItemOutOfRange(engine::GameObject* item);
  // Starts picking up the item in range when the hero faces it; the item is taken 0.2 s later.
  void interactWithItem();
  // Asks the item in range, when it still exists, to hand its weapon over.
  void pickupItem();
  // Arms the hero with the record: its attack becomes the hero's, its hand model goes to the weapon bone.
  void equipWeapon(std::shared_ptr<Weapon> weapon) override;
  void LaunchProjectile(const std::string& name) override;
  // One use of the held weapon: its attack, its wear, and its break once it is spent.
  void useCurrentWeapon();
  // After delay seconds, the weapon held now breaks and leaves the hand.
  engine::Routine destroyCurrentWeapon(float delay);
  // After delay seconds, the held weapon leaves the hand, as its pick-up again while it has uses left.
  engine::Routine DropCurrentWeapon(float delay);
  // The smashed crate breaks in the hand and rolls its drop.
  void BreakSmashCrate();
  void IsReadyToWalk();
  void SetHasCrateFalse();
  void StopWeapon();
  std::shared_ptr<Weapon> GetCurrentWeapon() const { return currentWeapon; }

  // Taking hits, death and revive (player_combat_damage.cpp).
  void Hit(DamageObject& d) override;
  void Defend(bool defend);
  void Defend(const DamageObject& d);
  bool isFacingTarget(const engine::GameObject& g) const;
  void UpdateHitCounter();
  void GoToIdle();
  void ForceIdle();
  void Knockdown(engine::GameObject* inflictor) override;
  void GetHit() override;
  void ProjectileDamage(engine::GameObject* source, int damage) override;
  engine::Routine KnockDownSequence(engine::Handle<engine::GameObject> inflictor);
  void Death();
  void RevivePlayer();
  void Pause(bool pause);
  void EnableAllAI();
  // The first boss of the scene gets its AI back.
  void EnableAllAIBosses();
  engine::Routine SafeEnableAI(float delay);
  engine::Routine DelayRevive();
  engine::Routine LoseLevel();
  engine::Routine ReStartLevel();
  void PlayHeartBeat();

 private:
  void Dispatch(const std::string& action);
  // Dispatch of the presses that grab, pick up, throw or use what the hero holds; true when one ran.
  bool DispatchItems(bool punch, bool grab);
  void ThrowWeaponProjectile();
  void StartSmash();
  // The nearest registered active enemy in front, nearer than GroundAttackDistance; nullptr for none.
  engine::GameObject* NearestEnemyInFront() const;
  // The first child of the weapon bone that is not being destroyed, or nullptr.
  engine::GameObject* HeldModel() const;
  void DestroyHeldModel();
  void CrateCheck();
  // The punch chain's or the kick chain's fields, as one chain sees them.
  struct Chain {
    std::vector<ComboSet>& sets;
    std::vector<DamageObject>& steps;  // the set in use
    int setIndex;                      // the set chosen when useAll is off
    bool armed;                        // the next step is already queued
    UNITSTATE state;
    const char* input;
  };
  Chain ChainOf(bool punch);
  // The next step of the punch or kick chain: it goes on within the chain's window, else a set is
  // drawn afresh; switching between the chains starts the new one afresh.
  void ChainAttack(bool punch);
  bool ContinueChain(const std::vector<DamageObject>& chain, bool armed) const;
  // Strikes every damageable unit in the hit box; the number of colliders found.
  // Strikes what the hit box holds; endedOnJump when a counted blow on a jumping enemy ended it.
  size_t StrikeTargets(bool& counted, bool& endedOnJump);
  void CountHit(engine::GameObject& enemy, int index, bool& counted);
  void SpaceEnemy(engine::GameObject& enemy, int index);
  void HitPause(bool knockDown);
  void RageStep();
  void RestartKnockDown(engine::GameObject* inflictor);
  // The hero as its knockdown flight drives it (player_combat_knockdown.cpp).
  struct FlightBody;
  void ShowDeathScreen(bool revive);
  void Tint(bool red, bool selfLit);
  float Now() const;
  engine::Rigidbody* Body() const;

  TimeScaleChange hitPause_;
  uint64_t inputSub_ = 0, directionSub_ = 0;
};
