/*
 * Gives an enemy or boss its start-up, facing, walking, ground check and jump kick. OnStart has to
 * run first, since it finds the target, agent and health that other methods use. Walking speeds
 * and landing slides are not written straight to the rigid body: Move and SetVelocity leave a
 * request in fixedVelocity, and FixedUpdateActions applies it at the end of its step. Far pursuit
 * goes through the navigation agent instead, which a jump switches off. The jump itself is the
 * JumpSequence coroutine, while TrackGround follows take-off and landing through jumped and
 * leftGround_.
 */
#include "combat/enemies/enemy_actions.h"

#include <cmath>

#include "combat/camera/camera_follow.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/combos.h"
#include "combat/units/health_system.h"
#include "combat/units/knockdown_flight.h"
#include "combat/units/physics_layers.h"
#include "combat/units/unit_animator.h"
#include "core/audio/audio_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

// Invoke finds methods by these strings, so a renamed method needs its entry and its Invoke calls
// changed together. Virtual methods such as Ready and Death still reach a subclass's override
// through the pointer.
void EnemyActions::RegisterMethods(engine::MethodTable& m) {
  m.Add("Ready", &EnemyActions::Ready);
  m.Add("EnableWalk", &EnemyActions::EnableWalk);
  m.Add("GetReadyToWalkKnocked", &EnemyActions::GetReadyToWalkKnocked);
  m.Add("JumpKick", &EnemyActions::JumpKick);
  m.Add("LandedOnGround", &EnemyActions::LandedOnGround);
  m.Add("GoToIdle", &EnemyActions::GoToIdle);
  m.Add("PickupWeapon", &EnemyActions::PickupWeapon);
  m.Add("CheckIfAnyWeaponIsPicked", &EnemyActions::CheckIfAnyWeaponIsPicked);
  m.Add("LeavePlayerGrab", &EnemyActions::LeavePlayerGrab);
  m.Add("SetHasCrate", &EnemyActions::SetHasCrate);
  m.Add("SetTriggered", &EnemyActions::SetTriggered);
  m.Add("UsePath", &EnemyActions::UsePath);
  m.Add("Death", &EnemyActions::Death);
}

float EnemyActions::Now() const { return static_cast<float>(engine::Time::GameTime()); }

void EnemyActions::AnimFloat(const char* name, float value) {
  if (UnitAnimator* a = Anim()) a->SetAnimatorFloat(name, value);
}
void EnemyActions::AnimBool(const char* name, bool value) {
  if (UnitAnimator* a = Anim()) a->SetAnimatorBool(name, value);
}
void EnemyActions::AnimTrigger(const std::string& name) {
  if (UnitAnimator* a = Anim(); a && !name.empty()) a->SetAnimatorTrigger(name);
}
void EnemyActions::AnimReset(const char* name) {
  if (UnitAnimator* a = Anim()) a->RemoveTriggerNow(name);
}
void EnemyActions::SetAnimDirection() {
  if (UnitAnimator* a = Anim()) a->SetDirection(static_cast<DIRECTION>(currentDirection));
}

// Cancels delayed calls as well as coroutines, here and on the animator. A jump cut off this way
// leaves jumped set until TrackGround clears it.
void EnemyActions::StopEverything() {
  CancelInvoke();
  StopAllCoroutines();
  if (UnitAnimator* a = Anim()) a->StopAllCoroutines();
}

void EnemyActions::AgentOn(bool on) {
  if (agent) agent->SetEnabled(on);
}

void EnemyActions::SetDestinationToTarget() {
  if (agent && target && agent->isActiveAndEnabled() && agent->isOnNavMesh())
    agent->SetDestination(target->transform().position());
}

void EnemyActions::OnStart() {
  if (!bossTraits.keepsStartWeapon) currentWeapon.reset();
  if (pickARandomName) enemyName = GetRandomName();
  enemyCombo = GetComponent<Combos>();
  if (isBossAI) {
    triggered = false;
  } else {
    useCombo = true;
    // Drawn per unit, so plain enemies differ in how near they come before striking; a boss keeps
    // its configured range.
    attackRangeDistance = engine::Random::Range(1.0f, 1.7f);
  }
  if (isBossAI && AudioManager::instance)
    AudioManager::instance->PlayMusic(AudioManager::AllMusics::BOSSFIGHT);
  // A crate body replaces even a target set beforehand; the others look for the hero only when
  // they have none.
  if (IsType(AllEnemyTypes::Crate))
    target = engine::GameObject::FindWithTag("Crate");
  else if (!target)
    target = engine::GameObject::FindWithTag("Player");
  playerCombat = target ? target->GetComponent<HeroUnit>() : nullptr;
  EnemyManager::getActiveEnemies();
  if (canDefendDuringAttack) defendableStates.push_back(UNITSTATE::ATTACK);
  HitLayerMask = engine::LayerMask::GetMask({"Player"});
  if (canHitEnemies) HitLayerMask |= engine::LayerMask::GetMask({"Enemy"});
  if (canHitDestroyableObjects) HitLayerMask |= engine::LayerMask::GetMask({"Item"});
  agent = GetComponent<engine::NavMeshAgent>();
  // LookAtTarget and TurnToDir own the rotation; an agent that also turned the body would work
  // against them.
  if (agent) agent->updateRotation = false;
  AgentOn(false);
  if (isBossAI) canKick = canPunch = true;
  // Kept because WalkTo overwrites walkSpeed when it switches between walking and running.
  originalWalkSpeed = walkSpeed;
  // The flag keeps the count right if OnStart runs again for the same unit.
  if (!countedForNumberOfEnemiesOnScreen) {
    if (GameManager::instance) GameManager::instance->numberOfEnemiesOnScreen += 1;
    countedForNumberOfEnemiesOnScreen = true;
  }
  health = GetComponent<HealthSystem>();
  // Looked up on the hero whatever the target is, unlike playerCombat, which comes from the
  // target.
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player"))
    playerMovement = hero->GetComponent<HeroMotion>();
  unitStarted_ = true;
}

std::string EnemyActions::GetRandomName() {
  if (enemyNamesList.empty()) {
    engine::Log::Info(
        "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy names and "
        "put "
        "it in the 'Resources' folder.");
    return "";
  }
  std::vector<std::string> lines;
  std::string line;
  for (char c : enemyNamesList) {
    if (c == '\n' || c == '\r') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  std::string name;
  // Each '\r' and '\n' ends a line, so "A\r\nB" splits into "A", "" and "B", and a blank draw is
  // repeated. The limit of 100 ends the search when all lines are blank, and the result is then
  // "".
  for (int i = 0; i < 100 && name.empty(); ++i)
    name = lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
  return name;
}

// The side is chosen by x, with a tie giving 1, but the transform's forward is turned along z: +z
// for 1, -z for -1.
void EnemyActions::LookAtTarget(engine::GameObject* t) {
  if (!triggered || bossTraits.holdsFacing || jumped || !t) return;
  currentDirection = t->transform().position().x >= transform().position().x ? 1 : -1;
  SetAnimDirection();
  // At 15 radians per second and 60 frames per second a frame turns at most 0.25 radians, so a
  // half turn takes about 0.21 s.
  const engine::Vector3 want =
      engine::Vector3::RotateTowards(transform().forward(), {0, 0, static_cast<float>(currentDirection)},
                                     rotationSpeed * engine::Time::DeltaTime(), 0);
  transform().SetRotation(engine::Quaternion::LookRotation(want));
}

void EnemyActions::TurnToDir(int direction) {
  transform().SetRotation(engine::Quaternion::LookRotation({0, 0, static_cast<float>(direction)}));
}

void EnemyActions::Move(engine::Vector3 direction, float speed) {
  if (jumped || !triggered) return;
  if (Contains(NoMovementStates, enemyState)) {
    fixedVelocity = engine::Vector3::zero();
  } else {
    // The request replaces the whole velocity, so the vertical speed is carried over with one step
    // of gravity added; without it a walking body would not fall properly.
    const float vy = rb ? rb->velocity().y : 0;
    fixedVelocity = {direction.x * speed, vy + engine::Physics::gravity().y * engine::Time::FixedDeltaTime(),
                     direction.z * speed};
  }
  updateVelocity = true;
}

// Skips Move's checks on jumped, triggered and the state, so a slide is applied in any of them.
void EnemyActions::SetVelocity(engine::Vector3 velocity) {
  fixedVelocity = velocity;
  updateVelocity = true;
}

bool EnemyActions::Grounded() const { return isGrounded; }

bool EnemyActions::IsGrounded() const {
  if (bossTraits.alwaysGrounded) return true;
  engine::CapsuleCollider* body = capsule.Get();
  const engine::Vector3 centre = body ? body->center : engine::Vector3::zero();
  // Half the height plus 0.1 reaches just below the feet: a capsule 2 high gets a ray of 1.1 from
  // its centre.
  const float length = (body ? body->height : 0) / 2 + 0.1f;
  const engine::Vector3 from = transform().position() + centre;
  return engine::Physics::Raycast(from, engine::Vector3::down(), length, engine::LayerMask::kEverything, nullptr,
                                  engine::QueryTriggers::Ignore, &gameObject());
}

bool EnemyActions::TrackGround() {
  const bool hit = IsGrounded();
  isGrounded = hit;
  if (!hit && jumped) leftGround_ = true;
  // A jump stopped before take-off (a hit, a knockdown) never lands; without this the unit would
  // stay jumped, never to walk or attack again.
  if (hit && jumped && !leftGround_ && !IsRoutineRunning(jump_)) {
    jumped = false;
    AnimBool("Jump", false);
  }
  // The landing counts only once the body has been in the air, so the take-off does not end the jump.
  if (hit && jumped && leftGround_) {
    Invoke("JumpKick", 0.5f);
    Invoke("LandedOnGround", 1);
    jumped = false;
    leftGround_ = false;
    AnimBool("Jump", false);
  }
  return hit;
}

// Needs a target once the checks pass. Distance decides the move: with a proximityRange of 1.4 and
// a movementMargin of 1, the unit approaches from 1.4 upward, backs off at 0.4 or less, and keeps
// its last direction in between.
void EnemyActions::WalkTo(float proximityRange, float movementMargin, bool useFathFinding) {
  if (axeStuck) return;
  if (!IsGrounded() || !triggered || enemyState == UNITSTATE::ATTACK || !canWalk || !canWalkKnocked) return;
  LookAtTarget(target.Get());
  enemyState = UNITSTATE::WALK;
  const engine::Vector3 own = transform().position(), aim = target->transform().position();
  engine::Vector3 d = aim - own;
  if (enemyTactic != ENEMYTACTIC::ENGAGE) {
    // Aims at a point 0.2 lower in z than the target, so a unit that is not engaging does not line
    // up exactly in depth.
    d = aim - (own + engine::Vector3{0, 0, 0.2f});
  } else {
    const bool armed = currentWeapon != nullptr;
    const bool inChapter0 = GameManager::instance && GameManager::instance->thisChapterNumber == 0;
    // The tutorial has no jump kick, and its enemies keep walking through the kick window.
    if (!isBossAI && !hasCrate && !armed && !IsType(AllEnemyTypes::Crate) && isGrounded && !jumped &&
        Now() > jumpTime + static_cast<float>(jumpInterval) && distance > 2.5f && distance < 2.7f &&
        std::abs(distanceToTarget.z) < 0.5f && !inChapter0) {
      // The default interval of 1 s applies to the first jump only; later ones wait 20 s from the
      // start of the last.
      jumpInterval = 20;
      jump_ = StartCoroutine(JumpSequence(3, 6), "JumpSequence");
      AnimReset("Grab");
      return;
    }
    // Without a running agent a small depth gap is closed by moving the position itself: at 60
    // frames per second a gap of 0.6 shrinks by 0.01 a frame.
    if ((!agent || !agent->enabled()) && std::abs(distanceToTarget.z) < 1.2f && !jumped) {
      const float z = engine::Mathf::Lerp(own.z, aim.z, engine::Time::DeltaTime());
      transform().SetPosition({transform().position().x, transform().position().y, z});
    }
  }
  if (distance >= proximityRange) {
    // Depth counts double, so a gap of 3 in x and 1 in z heads along (3, 0, 2) and lines up in z
    // before it arrives.
    moveDirection = {d.x, 0, 2 * d.z};
    if (isGrounded) Move(moveDirection.normalized(), walkSpeed);
    if (distance >= proximityRange + 2 && canRun && !hasCrate) {
      // Set after Move, so the faster speed takes effect from the next call: 1.95 becomes 3.95.
      walkSpeed = originalWalkSpeed + 2;
      AnimFloat("MovementSpeed", 1);
    } else {
      walkSpeed = originalWalkSpeed;
      if (!attackWalk && distance > 1.2f) AnimFloat("MovementSpeed", 0.2f);
    }
  } else if (distance <= proximityRange - movementMargin && !hasCrate && isGrounded) {
    moveDirection = {-d.x, 0, 0};
    if (rb) rb->AddForce(Facing() * -10);
    // With useFathFinding only the push above acts, and no backward velocity is requested.
    if (!useFathFinding) Move(moveDirection.normalized(), walkBackwardSpeed);
    const float speed = rb ? rb->velocity().magnitude() : 0;
    // Negative for a backward walk, and squared: a speed of 1.2 gives -1.44.
    AnimFloat("MovementSpeed", -(speed * speed));
  } else {
    Move(moveDirection.normalized(), rb ? rb->velocity().magnitude() : 0);
    if (!attackWalk && distance > 1.2f) AnimFloat("MovementSpeed", 0.2f);
  }
}

void EnemyActions::Ready() {
  // Has to precede Move: IDLE is a no-movement state, so Move then requests a full stop. Walking
  // is allowed again half a second later.
  enemyState = UNITSTATE::IDLE;
  AnimTrigger("Idle");
  AnimFloat("MovementSpeed", 0);
  Move(engine::Vector3::zero(), 0);
  Invoke("GetReadyToWalkKnocked", 0.5f);
  AnimBool("Jump", false);
}

void EnemyActions::SlideStep(engine::Vector3 landing, engine::Vector3 restVelocity, float t) {
  SetVelocity(KnockdownFlight::SlideVelocity(landing, rb ? rb->velocity().y : 0, restVelocity, t));
}

engine::Routine EnemyActions::JumpSequence(float forwardVelocity, float upVelocity) {
  // Runs apart from the coroutine, so the unit returns to idle after 2 s even if the jump is still
  // waiting for the ground.
  Invoke("Ready", 2);
  canWalkKnocked = false;
  jumped = true;
  leftGround_ = false;
  jumpTime = Now();
  AnimReset("Land");
  AnimFloat("MovementSpeed", 0);
  enemyState = UNITSTATE::JUMPING;
  co_await engine::WaitForFixedUpdate{};
  TurnToDir(currentDirection);
  SetAnimDirection();
  AgentOn(false);
  co_await engine::WaitForSeconds{0.25f};
  const float dir = static_cast<float>(currentDirection);
  // The launch velocity is set again each physics step until the ground ray misses, and the
  // TrackGround call here records that in leftGround_. The limit of 50 steps keeps a body that
  // cannot rise from looping forever.
  for (int step = 0; TrackGround() && rb && step < 50; ++step) {
    AgentOn(false);
    rb->SetVelocity({forwardVelocity * dir, upVelocity, 0});
    co_await engine::WaitForFixedUpdate{};
  }
  // Stays until the landing below puts the enemy layer back.
  gameObject().layer = PhysicsLayers::kAirborne;
  // Waits out the rise, so the kick starts once the body begins to fall.
  while (rb && rb->velocity().y >= 0) {
    AnimBool("Jump", true);
    co_await engine::WaitForFixedUpdate{};
  }
  JumpKick();
  while (!isGrounded) co_await engine::NextFrame{};
  AnimBool("Jump", false);
  AnimTrigger("Land");
  while (!TrackGround()) co_await engine::WaitForFixedUpdate{};
  gameObject().layer = PhysicsLayers::kEnemy;
  GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
  if (UnitAnimator* a = Anim()) a->ShowDustEffectLand();
  const engine::Vector3 landing = rb ? rb->velocity() : engine::Vector3::zero();
  // t goes from 0 to 1 in half a second: a physics step of 0.02 s adds 0.04, which makes 25 steps.
  for (float t = 0; t < 1; t += 2 * engine::Time::FixedDeltaTime()) {
    SlideStep(landing, {0, rb ? rb->velocity().y : 0, 0}, t);
    co_await engine::WaitForFixedUpdate{};
  }
  co_await engine::WaitForSeconds{0.1f};
  Invoke("Ready", 0.1f);
  co_await engine::WaitForSeconds{0.5f};
  canWalkKnocked = true;
}

void EnemyActions::JumpKick() {
  AnimTrigger("JumpKick");
  lastAttackTime = Now();
  // lastAttack is a copy, so the inflictor is set on it and the configured jumpKick stays
  // unchanged.
  lastAttack = jumpKick;
  lastAttack->inflictor = &gameObject();
}

void EnemyActions::LandedOnGround() {
  jumped = false;
  AnimBool("Jump", false);
  // Clears a kick trigger not yet used, which could otherwise play after the landing.
  AnimReset("JumpKick");
  AnimTrigger("Land");
}

void EnemyActions::FixedUpdateActions() {
  if (agent && agent->enabled()) {
    SetDestinationToTarget();
    if (!isBossAI && !attackWalk && distance > 1.2f) AnimFloat("MovementSpeed", 0.2f);
  }
  const bool engage = enemyTactic == ENEMYTACTIC::ENGAGE;
  // Only plain, engaging enemies farther than 4 away and within sight are handed to the agent
  // here.
  if (!isDead && canWalkKnocked && distance > 4 && distance <= sightDistance && engage && triggered &&
      !isBossAI) {
    AgentOn(true);
    if (agent) agent->speed = 2;
  } else {
    // Walking comes back on each step outside far pursuit, except during a knockdown.
    if (enemyState != UNITSTATE::KNOCKDOWN) canWalk = true;
    // The unit already stands in the band its tactic asks for, so its walk animation is stopped.
    const bool holding = (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE && range == RANGE::CLOSERANGE) ||
                         (enemyTactic == ENEMYTACTIC::KEEPMEDIUMDISTANCE && range == RANGE::MIDRANGE) ||
                         (enemyTactic == ENEMYTACTIC::KEEPFARDISTANCE && range == RANGE::FARRANGE) ||
                         enemyTactic == ENEMYTACTIC::STANDSTILL;
    if (holding) AnimFloat("MovementSpeed", 0);
  }
  if ((!isBossAI && !canWalk) || enemyTactic == ENEMYTACTIC::STANDSTILL) {
    AgentOn(false);
    if (rb) rb->SetVelocity(engine::Vector3::zero());
  }
  // Covers the stretch from 3 to 4 that the pursuit test above leaves out: at 3.5 the agent is
  // switched on with the speed it last had.
  if (triggered && !isBossAI && distance > 3 && engage && canWalkKnocked && distance < sightDistance)
    AgentOn(true);
  // Comes last, so a request from Move or SetVelocity wins over the stop above. Each request is
  // used once; without a new one the body keeps the velocity physics gives it.
  if (updateVelocity && rb) {
    rb->SetVelocity(fixedVelocity);
    updateVelocity = false;
  }
}

void EnemyActions::LateUpdateActions() {
  if (lockCameraForBoss && !cameraLocked && distance < 8) {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* parent = camera ? camera->transform().parent() : nullptr;
    if (auto* follow = parent ? parent->gameObject().GetComponent<CameraFollow>() : nullptr)
      follow->LockCamera(lockCameraPos);
    // Set even when no CameraFollow was found on the camera's parent, so the lock is tried only
    // once.
    cameraLocked = true;
  }
  if (distance < 1.5f) canWalkBack = true;
  // Overrides whatever tactic was chosen earlier in the frame.
  if (IsType(AllEnemyTypes::Crate)) enemyTactic = ENEMYTACTIC::ENGAGE;
  // An agent left on would steer the body during its fall or while it gets up.
  if (enemyState == UNITSTATE::STANDUP || enemyState == UNITSTATE::KNOCKDOWN) AgentOn(false);
}
