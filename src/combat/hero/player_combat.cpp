/*
 * Turns button and direction events into the hero's attacks. OnInputEvent lets a press through
 * only in states that allow attacking, Dispatch picks the attack by priority, and doAttack records
 * it as lastAttack, plays its trigger and schedules Ready for the end of its duration. A jump kick
 * has no such timer; the ground test in FixedUpdate ends it. attackNum, lastAttack and
 * lastAttackTime carry a chain from one press to the next, so whatever changes them decides which
 * step the next press plays.
 */
#include "combat/hero/player_combat.h"

#include "combat/enemies/enemy_manager.h"
#include "combat/hero/player_movement.h"
#include "combat/units/enemy_unit.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/weapon.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

// A method started by name through Invoke, such as Ready or LeaveGrab, has to be registered here
// under exactly that name.
void PlayerCombat::RegisterMethods(engine::MethodTable& m) {
  m.Add("Ready", &PlayerCombat::Ready);
  m.Add("NormalTime", &PlayerCombat::NormalTime);
  m.Add("GoToIdle", &PlayerCombat::GoToIdle);
  m.Add("Death", &PlayerCombat::Death);
  m.Add("EnableAllAI", &PlayerCombat::EnableAllAI);
  m.Add("PlayHeartBeat", &PlayerCombat::PlayHeartBeat);
  m.Add("LeaveGrab", &PlayerCombat::LeaveGrab);
  m.Add("LeaveGrabTimeOut", &PlayerCombat::LeaveGrabTimeOut);
  m.Add("EnemyBreakGrab", &PlayerCombat::EnemyBreakGrab);
  m.Add("ResetGrab", &PlayerCombat::ResetGrab);
  m.Add("ItemInRange", &PlayerCombat::ItemInRange);
  m.Add("ItemOutOfRange", &PlayerCombat::ItemOutOfRange);
  m.Add("pickupItem", &PlayerCombat::pickupItem);
  m.Add("IsReadyToWalk", &PlayerCombat::IsReadyToWalk);
  m.Add("BreakSmashCrate", &PlayerCombat::BreakSmashCrate);
  m.Add("SetHasCrateFalse", &PlayerCombat::SetHasCrateFalse);
  m.Add("StopWeapon", &PlayerCombat::StopWeapon);
}

float PlayerCombat::Now() const { return static_cast<float>(engine::Time::GameTime()); }
engine::Rigidbody* PlayerCombat::Body() const { return rb.Get(); }
// Without a UnitState the hero counts as idle.
UNITSTATE PlayerCombat::state() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }
void PlayerCombat::SetState(UNITSTATE s) {
  if (playerState) playerState->currentState = s;
}

void PlayerCombat::Awake() {
  if (GameManager* level = GameManager::instance.Get()) level->player = this;
}

void PlayerCombat::Start() {
  // The hero may be created before the level controller; it claims the level once both exist.
  if (GameManager* level = GameManager::instance.Get(); level && !level->player) level->player = this;
  const std::string& n = gameObject().name;
  animator = GetComponentInChildren<UnitAnimator>();
  playerState = GetComponent<UnitState>();
  rb = GetComponent<engine::Rigidbody>();
  if (!animator) engine::Log::Error("No player animator found inside " + n);
  if (!playerState) engine::Log::Error("No playerState component found on " + n);
  if (!rb) engine::Log::Error("No rigidbody component found on " + n);
  HitLayerMask = engine::LayerMask::GetMask({"Enemy", "Item"});
  // Being hittable in the air is opt-in: both jump states join the list only when jumping gives no
  // protection.
  if (!invulnerableDuringJump) {
    HitableStates.push_back(UNITSTATE::JUMPING);
    HitableStates.push_back(UNITSTATE::JUMPKICK);
  }
  currentWeapon.reset();
}

void PlayerCombat::OnEnable() {
  inputSub_ = InputManager::onInputEvent.Subscribe(
      this, [this](std::string action, BUTTONSTATE s) { OnInputEvent(action, s); });
  // Direction events are used for the keyboard only; in touch mode FixedUpdate polls the axes
  // instead.
  if (InputManager::instance && InputManager::instance->inputType == INPUTTYPE::KEYBOARD)
    directionSub_ = InputManager::onDirectionInputEvent.Subscribe(
        this, [this](engine::Vector2 v, bool doubleTap) { OnDirectionInputEvent(v, doubleTap); });
  playerMovement = GetComponent<PlayerMovement>();
}

void PlayerCombat::OnDisable() {
  InputManager::onInputEvent.Unsubscribe(inputSub_);
  InputManager::onDirectionInputEvent.Unsubscribe(directionSub_);
  inputSub_ = directionSub_ = 0;
}

void PlayerCombat::FixedUpdate() {
  // Applies a velocity stored by SetVelocity once. With the flag cleared, later steps leave the
  // body to the physics until a new request comes.
  if (updateVelocity && rb) {
    rb->SetVelocity(fixedVelocity);
    updateVelocity = false;
  }
  RageStep();
  const bool grounded = IsGrounded();
  if (grounded) EndJumpKick();
  if (animator) animator->SetAnimatorBool("isGrounded", grounded);
  if (PlayerMovement::TouchMode() && playerReadyToWalk)
    OnDirectionInputEvent({engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")}, false);
}

void PlayerCombat::Update() {
  if (!grabbedEnemy) {
    TurnToDir(currentDirection);
    // isGrounded copies the flag that FixedUpdate gave the animator, so it can trail the ray test
    // until the next Update. While an enemy is held it keeps its last value.
    if (animator) isGrounded = animator->GetAnimatorBool("isGrounded");
  }
  if (!grabbedEnemy && !hasCrate) Defend(InputManager::defendKeyDown.Get());
}

void PlayerCombat::LateUpdate() {
  // RUN lasts no longer than the frame, so it has to be set again in each frame of a run; Dispatch
  // sees a running attack only while it is set.
  if (state() == UNITSTATE::RUN) SetState(UNITSTATE::IDLE);
  CrateCheck();
}

void PlayerCombat::OnDirectionInputEvent(engine::Vector2 inputVector, bool) {
  if (!Contains(MovementStates, state()) || grabbedEnemy) return;
  // The sign is inverted: an x of 0.3 gives -1 and an x of -0.3 gives 1, so DIRECTION needs
  // enumerators with those values. A zero x keeps the last facing.
  if (inputVector.x != 0)
    currentDirection = static_cast<DIRECTION>(engine::Mathf::RoundToInt(engine::Mathf::Sign(-inputVector.x)));
}

void PlayerCombat::TurnToDir(DIRECTION dir) {
  transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward() * -Sign(dir)));
}

bool PlayerCombat::IsGrounded() const {
  auto* capsule = GetComponent<engine::CapsuleCollider>();
  const engine::Vector3 centre = capsule ? capsule->center : engine::Vector3::zero();
  // The ray starts at the capsule's centre and reaches 0.1 below its foot: a height of 1.8 gives a
  // length of 1.0. Without a capsule it starts at the hero's position and is 0.1 long.
  const float length = (capsule ? capsule->height : 0) / 2 + 0.1f;
  const engine::Vector3 from = transform().position() + centre;
  return engine::Physics::Raycast(from, engine::Vector3::down(), length,
                                  engine::LayerMask::GetMask({"Environment", "Item"}));
}

void PlayerCombat::EndJumpKick() {
  if (animator) {
    animator->RemoveTriggerNow("JumpKick");
    animator->SetAnimatorBool("JumpKickActive", false);
  }
  // Runs on each grounded step, so it may touch only the jump kick's own state; a punch in
  // progress must survive it.
  if (state() == UNITSTATE::JUMPKICK) SetState(UNITSTATE::IDLE);
}

engine::GameObject* PlayerCombat::NearestEnemyInFront() const {
  const engine::Vector3 hero = transform().position();
  engine::GameObject* nearest = nullptr;
  // Starting from the reach instead of infinity makes enemies at or beyond GroundAttackDistance
  // drop out of the search.
  float best = GroundAttackDistance;
  for (const auto& object : *EnemyManager::activeEnemies) {
    if (!object || !object->GetComponent<EnemyUnit>()) continue;
    const float x = object->transform().position().x;
    // Left faces growing x: with the hero at x 5, an enemy at x 6 is in front when facing Left and
    // behind otherwise.
    const bool inFront = currentDirection == DIRECTION::Left ? x > hero.x : x < hero.x;
    const float d = engine::Vector3::Distance(hero, object->transform().position());
    if (inFront && d < best) {
      best = d;
      nearest = object.Get();
    }
  }
  return nearest;
}

bool PlayerCombat::NearbyEnemyDown() const {
  // Only the nearest enemy in front counts: one lying behind a closer standing enemy does not make
  // the attack a ground attack. The component needs no null check, because the search returns only
  // objects that have an EnemyUnit.
  const engine::GameObject* nearest = NearestEnemyInFront();
  return nearest && nearest->GetComponent<EnemyUnit>()->state() == UNITSTATE::KNOCKDOWNGROUNDED;
}

void PlayerCombat::SetVelocity(engine::Vector3 velocity) {
  fixedVelocity = velocity;
  updateVelocity = true;
}

void PlayerCombat::OnInputEvent(const std::string& action, BUTTONSTATE buttonState) {
  if (knocked || isDead || !Contains(AttackStates, state()) || buttonState != BUTTONSTATE::PRESS) return;
  Dispatch(action);
}

// The order of the tests is the priority: a held enemy, a running attack, items, a lying enemy,
// then chains and the jump kick. Moving a test changes what the same button does.
void PlayerCombat::Dispatch(const std::string& action) {
  const bool punch = action == "Punch", kick = action == "Kick", grab = action == "Grab";
  const bool run = state() == UNITSTATE::RUN;
  // Every grab kick and chain attack lets a held enemy go shortly after it starts: the first blow releases.
  if (punch && grabbedEnemy && isGrounded) {
    if (animator) animator->SetAnimatorTrigger("GrabKick1");
    if (!GrabKickData.animTrigger.empty()) doAttack(GrabKickData, UNITSTATE::GRABKICK, "GrabKick1");
    Invoke("LeaveGrab", 0.2f);
    return;
  }
  if ((punch || kick) && run && isGrounded) {
    if (animator) animator->SetAnimatorBool("Run", false);
    const DamageObject& attack = punch ? RunningPunch : RunningKick;
    if (!attack.animTrigger.empty()) doAttack(attack, UNITSTATE::ATTACK, action);
    Invoke("LeaveGrab", 0.2f);
    return;
  }
  // True means the press was used up by an item, so no attack may follow it.
  if (DispatchItems(punch, grab)) return;
  if (punch && state() != UNITSTATE::PUNCH && isGrounded && NearbyEnemyDown()) {
    if (!GroundPunchData.animTrigger.empty()) doAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH, "Punch");
    return;
  }
  if (kick && state() != UNITSTATE::KICK && isGrounded && NearbyEnemyDown()) {
    if (!GroundKickData.animTrigger.empty()) doAttack(GroundKickData, UNITSTATE::GROUNDKICK, "Kick");
    return;
  }
  // -1 stands before the first step, so a chain that continues after a change of button adds 1 and
  // plays step 0.
  if (resetComboChainOnChangeCombo && action != lastAttackInput) attackNum = -1;
  if (punch && isGrounded) return ChainAttack(true);
  if ((punch || kick) && !isGrounded) {
    if (JumpKickData.animTrigger.empty()) return;
    Invoke("LeaveGrab", 0.2f);
    doAttack(JumpKickData, UNITSTATE::JUMPKICK, "Kick");
    StartCoroutine(JumpKickInProgress(), "JumpKickInProgress");
    return;
  }
  if (kick && isGrounded && !hasCrate) return ChainAttack(false);
  if (kick && isGrounded && hasCrate && !continueKickCombo &&
      attackNum < static_cast<int>(KickCombo.size()) - 1) {
    Invoke("LeaveGrab", 0.2f);
    continuePunchCombo = continueKickCombo = true;
  }
}

bool PlayerCombat::ContinueChain(const std::vector<DamageObject>& chain, bool armed) const {
  // Needs a lastAttack, which the caller checks. For an attack at 10 s with a duration and a reset
  // time of 0.5 s each, a press at 10.7 s continues the chain and one at 11 s does not. In a chain
  // of three, attackNum 2 is the last step, so the next press starts over.
  return Now() < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime && !armed &&
         attackNum < static_cast<int>(chain.size()) - 1;
}

// The steps member refers to the hero's own PunchCombo or KickCombo, which is why ChainAttack can
// replace that list through a const Chain.
PlayerCombat::Chain PlayerCombat::ChainOf(bool punch) {
  if (punch) return {PunchComboSet, PunchCombo, punchHitIndex, continuePunchCombo, UNITSTATE::PUNCH, "Punch"};
  return {KickComboSet, KickCombo, kickHitIndex, continueKickCombo, UNITSTATE::KICK, "Kick"};
}

void PlayerCombat::ChainAttack(bool punch) {
  const Chain chain = ChainOf(punch);
  // Backdating by 5 s lets a switch between punch and kick through at once and normally breaks the
  // chain: a kick at 20.2 s sets the time to 15.2, so with a duration and reset time of 0.5 s each
  // the window closed at 16.2.
  if (lastHitWasPunch != punch) lastAttackTime = Now() - 5;
  bool next = false;
  if (lastAttack) {
    // A press during the running attack is dropped, not stored.
    if (Now() < lastAttackTime + lastAttack->duration) return;
    next = ContinueChain(chain.steps, chain.armed);
  }
  lastHitWasPunch = punch;
  if (next) {
    attackNum += 1;
  } else {
    if (chain.sets.empty()) return;
    attackNum = 0;
    const int last = static_cast<int>(chain.sets.size()) - 1;
    // useAll draws a random set each time a chain starts; otherwise the index is clamped, so 7
    // with three sets gives 2. The set is then copied into steps, and the rest of the chain
    // follows it.
    const int i = useAll ? engine::Random::Range(0, last + 1) : engine::Mathf::Clamp(chain.setIndex, 0, last);
    chain.steps = chain.sets[static_cast<size_t>(i)].combo;
  }
  // Catches a chosen set that has no steps.
  if (attackNum >= static_cast<int>(chain.steps.size())) return;
  Invoke("LeaveGrab", 0.2f);
  doAttack(chain.steps[static_cast<size_t>(attackNum)], chain.state, chain.input);
}

void PlayerCombat::doAttack(const DamageObject& damageObject, UNITSTATE attackState,
                            const std::string& inputAction) {
  // The waiting boost uses up this press: the flag is cleared and no attack is played or recorded.
  if (GameConstants::gotStartUpBoost.Get()) {
    BoostUp();
    GameConstants::gotStartUpBoost = false;
    return;
  }
  // The old trigger goes before the new one is set; the other way round, repeating the same attack
  // would remove its own trigger.
  if (lastAttack && animator) animator->RemoveTriggerNow(lastAttack->animTrigger);
  if (animator) animator->SetAnimatorTrigger(damageObject.animTrigger);
  SetState(attackState);
  lastAttack = damageObject;
  // Written to the copy in lastAttack, so the configured attack data stays unchanged.
  lastAttack->inflictor = &gameObject();
  lastAttackTime = Now();
  lastAttackInput = inputAction;
  lastAttackDirection = currentDirection;
  TurnToDir(currentDirection);
  if (isGrounded) SetVelocity(engine::Vector3::zero());
  if (damageObject.forwardForce > 0 && animator) animator->AddForce(damageObject.forwardForce);
  if (attackState != UNITSTATE::JUMPKICK) {
    Invoke("Ready", damageObject.duration);
    if (rb) rb->SetVelocity(engine::Vector3::zero());
  }
}

void PlayerCombat::Ready() {
  // A Ready scheduled by an attack can arrive after the hero was knocked down; ignoring it keeps
  // it from forcing that hero back to idle.
  if (!enabled() || knocked) return;
  if (animator) {
    animator->RemoveTriggerNow("JumpKick");
    animator->SetAnimatorBool("JumpKickActive", false);
  }
  // When chains depend on hits, a miss drops any armed step and zeroes the time, so the next press
  // normally begins a new chain.
  if (comboContinueOnHit && !targetHit) {
    continuePunchCombo = continueKickCombo = false;
    lastAttackTime = 0;
  }
  const bool punch = continuePunchCombo, kick = continueKickCombo;
  if (punch || kick) {
    continuePunchCombo = continueKickCombo = false;
    const Chain chain = ChainOf(punch);
    const std::vector<DamageObject>& steps = chain.steps;
    // Wraps at the end: in a chain of three, 0 leads to 1 and 2 leads back to 0.
    attackNum = attackNum == static_cast<int>(steps.size()) - 1 ? 0 : attackNum + 1;
    if (attackNum >= 0 && attackNum < static_cast<int>(steps.size()) &&
        !steps[static_cast<size_t>(attackNum)].animTrigger.empty())
      doAttack(steps[static_cast<size_t>(attackNum)], chain.state, chain.input);
  }
  if (rb) rb->SetVelocity(engine::Vector3::zero());
  SetState(UNITSTATE::IDLE);
}

void PlayerCombat::ResetTrigger() {
  if (lastAttack && enabled() && animator) animator->RemoveTriggerNow(lastAttack->animTrigger);
}
