/*
 * Moves the hero by writing velocities to the rigidbody on physics steps. Input handlers only
 * record a direction, a facing, a run state or a jump request; FixedUpdate then picks jumping,
 * landing, air control, ground walking or the automatic walk. PlayerCombat is consulted for a held
 * crate, a held enemy and a recent attack, each of which restricts movement. World x runs against
 * the input: pressing right gives a negative x speed.
 */
#include "combat/hero/player_movement.h"

#include <cmath>

#include "combat/hero/player_combat.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {
float Axis(const char* name) { return engine::Input::GetAxis(name); }
}  // namespace

void PlayerMovement::RegisterMethods(engine::MethodTable& m) { m.Add("Death", &PlayerMovement::Death); }

bool PlayerMovement::TouchMode() {
  return InputManager::instance && InputManager::instance->inputType == INPUTTYPE::TOUCHSCREEN;
}

void PlayerMovement::Start() {
  const std::string& n = gameObject().name;
  // References that are already set are kept. A missing component is only logged, so the other
  // methods test for null before use.
  if (!animator) animator = GetComponentInChildren<UnitAnimator>();
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!playerState) playerState = GetComponent<UnitState>();
  if (!capsule) capsule = GetComponent<engine::CapsuleCollider>();
  if (!animator) engine::Log::Error("No animator found inside " + n);
  if (!rb) engine::Log::Error("No Rigidbody component found on " + n);
  if (!playerState) engine::Log::Error("No UnitState component found on " + n);
  if (!capsule) engine::Log::Error("No Capsule Collider found on " + n);
}

void PlayerMovement::OnEnable() {
  inputSub_ = InputManager::onInputEvent.Subscribe(
      this, [this](std::string action, BUTTONSTATE state) { OnInputEvent(action, state); });
  // The input type is read once, on enabling. Touch input needs no subscription because
  // FixedUpdate polls the axes.
  if (InputManager::instance && InputManager::instance->inputType == INPUTTYPE::KEYBOARD)
    directionSub_ = InputManager::onDirectionInputEvent.Subscribe(
        this, [this](engine::Vector2 v, bool doubleTap) { OnDirectionInputEvent(v, doubleTap); });
}

void PlayerMovement::OnDisable() {
  InputManager::onInputEvent.Unsubscribe(inputSub_);
  InputManager::onDirectionInputEvent.Unsubscribe(directionSub_);
  inputSub_ = directionSub_ = 0;
}

UNITSTATE PlayerMovement::State() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }
void PlayerMovement::SetState(UNITSTATE s) {
  if (playerState) playerState->currentState = s;
}
bool PlayerMovement::InMovementState() const { return Contains(MovementStates, State()); }
void PlayerMovement::SetFloat(const char* name, float value) {
  if (animator) animator->SetAnimatorFloat(name, value);
}
void PlayerMovement::SetBool(const char* name, bool value) {
  if (animator) animator->SetAnimatorBool(name, value);
}

void PlayerMovement::FixedUpdate() {
  if (!InMovementState() || isDead || !rb) return;
  if (State() == UNITSTATE::DEFEND) {
    TurnToCurrentDirection();
    return;
  }
  // Looked up on the first active step; until then player may be null, which is why the other
  // methods test it.
  if (!player) player = GetComponent<PlayerCombat>();
  if (JumpNextFixedUpdate && !(player && player->hasCrate)) {
    Jump();
    return;
  }
  // The ground probe reaches below the feet, so it still touches the floor on the steps right
  // after take-off; a jump lands only once the body no longer rises.
  if (jumpInProgress && rb->velocity().y <= 0 && GroundTest()) {
    // GroundTest runs HasLanded itself if the hero was seen off the ground, and that clears
    // jumpInProgress. The second test avoids landing twice, yet still lands a jump whose steps
    // never registered as airborne.
    if (jumpInProgress) HasLanded();
    return;
  }
  if (TouchMode() && !autoWalkToEnd) OnDirectionInputEvent({Axis("Horizontal"), Axis("Vertical")}, false);
  // GroundMove works only in IDLE, so the hero cannot walk until the landing recovery has passed.
  if (State() == UNITSTATE::LAND && engine::Time::GameTime() - landTime > landRecoveryTime)
    SetState(UNITSTATE::IDLE);
  const bool grounded = GroundTest();
  SetBool("isGrounded", grounded);
  if (grounded) SetBool("Falling", false);
  // With an enemy in hand neither walking nor turning is applied.
  if (player && player->grabbedEnemy) return;
  if (!grounded)
    AirMove();
  else if (autoWalkToEnd) {
    AutoWalk();
    return;
  } else
    GroundMove();
  TurnToCurrentDirection();
}

void PlayerMovement::GroundMove() {
  if (State() != UNITSTATE::IDLE) return;
  const engine::Vector3 v = rb->velocity();
  const float gdt = engine::Physics::gravity().y * engine::Time::FixedDeltaTime();
  // An attack pins the hero for its duration plus the combo window: struck at 10.0 with 0.4 and
  // 0.5, he stands until 10.9. Vertical speed is kept so he still settles on the ground.
  if (player && player->lastAttack &&
      engine::Time::GameTime() <
          player->lastAttackTime + player->lastAttack->duration + player->lastAttack->comboResetTime) {
    rb->SetVelocity({0, v.y + gdt, 0});
    SetFloat("MovementSpeed", 0);
    SetBool("Run", false);
    SetState(UNITSTATE::IDLE);
    return;
  }
  const bool touch = TouchMode();
  const float h = touch ? Axis("Horizontal") : inputDirection.x;
  const float d = touch ? Axis("Vertical") : inputDirection.y;
  // Both axes are negated to match the world: a full push right at walkSpeed 4 gives x = -4. With
  // gravity -10 and a 0.02 s step, y drops by a further 0.2.
  const engine::Vector3 next{-(walkSpeed * h), v.y + gdt, -(d * ZSpeed)};
  rb->SetVelocity(next);
  SetFloat("MovementSpeed", std::sqrt(next.x * next.x + next.z * next.z));
  SetBool("Run", false);
}

void PlayerMovement::AutoWalk() {
  // Stored before the event call because, outside touch mode, the handler takes the facing from
  // this field and not from its argument.
  inputDirection = {1, 0};
  if (player) player->currentDirection = DIRECTION::Right;
  OnDirectionInputEvent({1, 0}, false);
  const engine::Vector3 v = rb->velocity();
  if (TouchMode()) {
    const float gdt = engine::Physics::gravity().y * engine::Time::FixedDeltaTime();
    rb->SetVelocity({-4, v.y + gdt, -(Axis("Vertical") * ZSpeed)});
  }
  const engine::Vector3 now = rb->velocity();
  SetFloat("MovementSpeed", std::sqrt(now.x * now.x + now.z * now.z));
}

void PlayerMovement::AirMove() {
  const engine::Vector3 v = rb->velocity();
  // The small margin starts the falling pose around the top of the jump; a knockdown keeps its own
  // animation.
  if (v.y < 0.1f && State() != UNITSTATE::KNOCKDOWN) SetBool("Falling", true);
  const bool touch = TouchMode();
  const float h = touch ? Axis("Horizontal") : inputDirection.x;
  // Rounding makes air control all or nothing: a push of 0.4 counts as none, one of 0.7 as full.
  const float s = engine::Mathf::Clamp(static_cast<float>(std::lround(-h)), -1.0f, 1.0f);
  const float dt = engine::Time::FixedDeltaTime();
  // Speed builds up step by step to a cap. With AirMaxSpeed 3, AirAcceleration 10 and a 0.02 s
  // step, each step adds 0.6, so full speed takes five steps from rest.
  const float x =
      engine::Mathf::Clamp(v.x + AirMaxSpeed * s * dt * AirAcceleration, -AirMaxSpeed, AirMaxSpeed);
  // The extra pull applies only once the hero no longer rises, which makes the fall quicker than
  // the climb.
  const float down = v.y > 0 ? 0 : jumpDownwardsForce;
  float z = 0;
  if (AllowDepthJumping) z = -((touch ? Axis("Vertical") : inputDirection.y) * ZSpeed);
  rb->SetVelocity({x, v.y - down, z});
}

bool PlayerMovement::IsGrounded() const {
  if (GameManager::instance && GameManager::instance->gameOver) return false;
  const engine::Vector3 p = transform().position();
  const float radius = capsule ? capsule->radius : 0.5f;
  // The 0.2 probe radius reaches below the object's position, so ground counts slightly before
  // contact.
  return engine::Physics::CheckCapsule(p + engine::Vector3::up() * (radius - 0.1f), p, 0.2f, CollisionLayer);
}

// Not a plain query: the first success after being airborne runs HasLanded, which sets LAND and
// stops the body. IsGrounded answers without that effect.
bool PlayerMovement::GroundTest() {
  if (GameManager::instance && GameManager::instance->gameOver) return false;
  if (!IsGrounded()) {
    notGrounded = true;
    return false;
  }
  if (notGrounded) {
    notGrounded = false;
    HasLanded();
  }
  return true;
}

void PlayerMovement::OnInputEvent(const std::string& action, BUTTONSTATE state) {
  if (!InMovementState() || isDead) return;
  if (action == "Jump" && state == BUTTONSTATE::PRESS && GroundTest() && State() != UNITSTATE::JUMPING)
    JumpNextFixedUpdate = true;
  if (action == "Run") SetState(UNITSTATE::RUN);
}

void PlayerMovement::OnDirectionInputEvent(engine::Vector2 inputVector, bool doubleTapActive) {
  if (!InMovementState() || isDead) return;
  if (TouchMode()) {
    const float h = Axis("Horizontal");
    // Inside the dead zone the last facing is kept, so letting go of the stick does not turn the
    // hero.
    if (std::fabs(h) < 0.1f) return;
    // The direction values double as signs: a push of 0.7 to the right yields -1.
    SetDirection(static_cast<DIRECTION>(engine::Mathf::RoundToInt(engine::Mathf::Sign(-h))));
  } else if (inputDirection.x != 0) {
    SetDirection(static_cast<DIRECTION>(engine::Mathf::RoundToInt(engine::Mathf::Sign(-inputDirection.x))));
  }
  inputDirection = inputVector;
  if (doubleTapActive && GroundTest() && inputVector.x != 0) SetState(UNITSTATE::RUN);
}

engine::Vector3 PlayerMovement::BodyVelocity() const { return rb ? rb->velocity() : engine::Vector3::zero(); }

void PlayerMovement::SetDirection(DIRECTION dir) {
  currentDirection = dir;
  if (animator) animator->SetDirection(dir);
}

void PlayerMovement::TurnToCurrentDirection() {
  // Any other value has no facing to turn to, so the rotation is left alone.
  if (currentDirection != DIRECTION::Left && currentDirection != DIRECTION::Right) return;
  const float speed = jumpInProgress ? jumpRotationSpeed : rotationSpeed;
  const engine::Vector3 target = engine::Vector3::forward() * -Sign(currentDirection);
  const engine::Vector3 turned = engine::Vector3::RotateTowards(transform().forward(), target,
                                                                speed * engine::Time::FixedDeltaTime(), 0);
  transform().SetRotation(engine::Quaternion::LookRotation(turned));
}

void PlayerMovement::Jump() {
  SetState(UNITSTATE::JUMPING);
  JumpNextFixedUpdate = false;
  jumpInProgress = true;
  // Horizontal speed is dropped at take-off; AirMove builds it up again from zero.
  rb->SetVelocity({0, JumpForce, 0});
  if (player) {
    // Moves the last attack far into the past, which lifts the attack lock in GroundMove.
    player->lastAttackTime = 0;
    player->LeaveGrab();
  }
  SetBool("JumpInProgress", true);
  SetBool("Run", false);
  if (animator) {
    animator->SetAnimatorTrigger("JumpUp");
    animator->ShowDustEffectJump();
  }
  if (!jumpUpVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform().position());
}

// Reached after any spell off the ground that GroundTest noticed, not only after a jump, so
// walking off a ledge ends here too.
void PlayerMovement::HasLanded() {
  jumpInProgress = false;
  SetState(UNITSTATE::LAND);
  if (rb) rb->SetVelocity(engine::Vector3::zero());
  // Starts the recovery period that FixedUpdate measures before returning to IDLE.
  landTime = static_cast<float>(engine::Time::GameTime());
  SetFloat("MovementSpeed", 0);
  SetBool("JumpInProgress", false);
  SetBool("JumpKickActive", false);
  SetBool("Falling", false);
  if (animator) {
    animator->ShowDustEffectLand();
    // A kick trigger not yet used would otherwise play on the ground.
    animator->RemoveTriggerNow("JumpKick");
  }
  GlobalAudioPlayer::PlaySFX("FootStep");
  if (!jumpLandVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform().position());
}

void PlayerMovement::Death() {
  // Shuts FixedUpdate and both input handlers, so nothing here moves the body after it is stopped.
  isDead = true;
  if (rb) rb->SetVelocity(engine::Vector3::zero());
}

void PlayerMovement::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& zone = other.gameObject();
  if (zone.CompareTag("Death")) {
    // The revive point is stored before the health is taken, so it is in place when death is
    // handled. A zone without a Spawn child leaves the earlier point.
    if (engine::Transform* spawn = zone.transform().Find("Spawn"); spawn && player)
      player->reviveSpawnPoint = &spawn->gameObject();
    // Taking exactly the current health brings it to zero, whatever the hero had left.
    if (auto* health = GetComponent<HealthSystem>()) health->SubstractHealth(health->CurrentHp);
  }
  // While the hero is in such a zone, CountHit no longer moves struck enemies into place beside
  // him; leaving it turns that back on.
  if (zone.CompareTag("EnemySpace") && player) player->allowEnemySpacing = false;
}

void PlayerMovement::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("EnemySpace") && player) player->allowEnemySpacing = true;
}
