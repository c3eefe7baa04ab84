#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {

// How AddForce interprets its vector.
enum class ForceMode {
  Force,           // mass × distance / s², over one physics step
  Acceleration,    // distance / s², over one physics step, mass ignored
  Impulse,         // mass × distance / s, at once
  VelocityChange,  // distance / s, at once, mass ignored
};

// Axes a body may not move along or turn about; combine with |.
enum RigidbodyConstraints : uint32_t {
  kConstraintNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

// A simulated body on a scene object. Its shape is the first collider on its own object; further
// colliders on it and its children move with it. Fields are read at every physics step.
//
// Velocity writes and forces made before or during FixedUpdate act in that frame's next step, so
// the "pending velocity applied at the next step" convention is a SetVelocity from FixedUpdate.
// Forces and velocity writes on a kinematic or inactive body do nothing; a kinematic body follows
// its transform (and MovePosition) and pushes dynamic bodies without being pushed.
class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;  // linear slow-down per second, 0 for none
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  uint32_t constraints = kConstraintNone;

  bool freezeRotation() const { return (constraints & kFreezeRotation) == kFreezeRotation; }
  // Keeps the body upright (no turning about any axis) or releases all three rotation axes.
  void SetFreezeRotation(bool freeze);

  // World velocity in units per second, as of the last step or the last write.
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 w);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // Moves the body to a world position (rotation) during the next step; kinematic bodies sweep
  // there and push what they meet, dynamic ones are placed there.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void OnEnable() override;
  void OnDisable() override;

  // What game code asked for since the last step; taken and cleared by the physics driver.
  struct Pending {
    bool velocitySet = false;
    bool angularVelocitySet = false;
    bool hasMove = false;
    bool hasTurn = false;
    Vector3 force;    // acts over the next step
    Vector3 impulse;  // acts at the start of the next step
    Vector3 movePosition;
    Quaternion moveRotation;
  };
  Pending& pending() { return pending_; }
  // Stores the simulated velocities after a step (driver only).
  void StoreSimulatedVelocity(Vector3 v, Vector3 w) {
    velocity_ = v;
    angularVelocity_ = w;
  }

 private:
  bool AcceptsForces() const;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Pending pending_;
};

}  // namespace engine
