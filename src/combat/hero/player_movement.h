#pragma once

#include <string>
#include <vector>

#include "combat/controls/input_manager.h"
#include "combat/units/direction.h"
#include "combat/units/hero_motion.h"
#include "combat/units/unit_state.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine
class PlayerCombat;
class UnitAnimator;

// Moves the hero over the stage floor once per physics step: along x and the depth axis z, jumps,
// lands and turns towards its facing. Input comes from the virtual axes in touch mode, or from the
// input hub's events in keyboard mode.
class PlayerMovement : public engine::Component, public HeroMotion {
 public:
  engine::Handle<UnitAnimator> animator;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<UnitState> playerState;
  engine::Handle<engine::CapsuleCollider> capsule;
  engine::Handle<PlayerCombat> player;
  float walkSpeed = 3;  // units/s along x
  float runSpeed = 6;
  float ZSpeed = 1.5f;
  float JumpForce = 8;  // upward speed at take-off
  bool AllowDepthJumping = false;
  float AirAcceleration = 3;
  float AirMaxSpeed = 3;
  float rotationSpeed = 15;      // radians/s on the ground
  float jumpRotationSpeed = 30;  // radians/s in a jump
  float lookAheadDistance = 0.2f;
  float landRecoveryTime = 0.1f;
  float landTime = 0;
  int CollisionLayer = 0;  // layers that count as floor
  std::string jumpUpVoice, jumpLandVoice;
  DIRECTION currentDirection = DIRECTION::Right;
  engine::Vector2 inputDirection;
  bool jumpInProgress = false;
  bool isDead = false;
  bool JumpNextFixedUpdate = false;
  float jumpDownwardsForce = 0.3f;  // extra downward speed per physics step while not rising
  bool autoWalkToEnd = false;
  std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE,    UNITSTATE::WALK,     UNITSTATE::RUN,
                                        UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND,
                                        UNITSTATE::DEFEND};
  bool notGrounded = false;

  static void RegisterMethods(engine::MethodTable& methods);
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void OnInputEvent(const std::string& action, BUTTONSTATE state);
  void OnDirectionInputEvent(engine::Vector2 inputVector, bool doubleTapActive);
  // The feet touch a floor layer (never once the game is over); asking changes nothing.
  bool IsGrounded() const;
  void Jump();
  void HasLanded();
  void SetDirection(DIRECTION dir);
  void TurnToCurrentDirection();
  void CancelJump() { jumpInProgress = false; }
  DIRECTION getCurrentDirection() const override { return currentDirection; }
  bool JumpInProgress() const override { return jumpInProgress; }
  engine::Vector3 BodyVelocity() const override;
  void StartAutoWalk() override { autoWalkToEnd = true; }
  void Death();

  // Touch mode: the hub exists and takes the touch path.
  static bool TouchMode();

 private:
  UNITSTATE State() const;
  void SetState(UNITSTATE s);
  bool InMovementState() const;
  // IsGrounded, and the landing of a fall that has just ended there: the physics step's test, and a
  // jump or run press's (a press on touching down lands first).
  bool GroundTest();
  void GroundMove();
  void AutoWalk();
  void AirMove();
  void SetFloat(const char* name, float value);
  void SetBool(const char* name, bool value);
  uint64_t inputSub_ = 0, directionSub_ = 0;
};
