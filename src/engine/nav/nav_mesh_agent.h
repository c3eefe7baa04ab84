#pragma once

#include "engine/core/component.h"
#include "engine/core/vector3.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

// Walks its object along the current NavMesh towards a destination, once per physics step.
//
// With an enabled, non-kinematic Rigidbody on the same object, the agent steers the body: it sets
// the body's horizontal velocity (the vertical part stays with gravity and contacts), starting
// from the velocity the body really has, and never moves the transform. Without one it moves the
// transform itself, kept on the mesh. While disabled or stopped it writes nothing at all, so game
// code may set positions and velocities freely. Paths are planned at once (pathPending is always
// false) and replanned from where the object is at every step.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;          // top speed, units per second
  float acceleration = 8;      // units per second squared
  float angularSpeed = 120;    // turning speed, degrees per second, when updateRotation is set
  float stoppingDistance = 0;  // the agent stops this far short of its destination
  bool updateRotation = true;  // turns the object (yaw only) towards where it walks
  bool isStopped = false;      // stops steering but keeps the path

  // Plans a path to target; false (and no path) when the agent is disabled or nothing is reachable.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  bool pathPending() const { return false; }
  bool hasPath() const { return hasPath_; }
  NavPathStatus pathStatus() const { return status_; }
  // Distance left along the path; 0 without one.
  float remainingDistance() const { return remaining_; }
  // The path corners as last planned.
  const NavPath& path() const { return path_; }
  // The velocity the agent last asked for.
  Vector3 velocity() const { return velocity_; }
  // True when the object stands on (or just above) the current mesh.
  bool isOnNavMesh() const;
  // Moves the object to the mesh point nearest position, dropping the path; false when none is near.
  bool Warp(Vector3 position);

  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Replan();
  Vector3 Steer(Vector3 current, float dt) const;
  void TurnTowards(Vector3 direction, float dt);

  // What path_ was planned for: the mesh (0 for none yet) and the two ends.
  struct PlannedFor {
    uint64_t mesh = 0;
    Vector3 from, to;
  };

  Vector3 destination_;
  NavPath path_;
  PlannedFor planned_;
  NavPathStatus status_ = NavPathStatus::Invalid;
  bool hasPath_ = false;
  float remaining_ = 0;
  Vector3 velocity_;
};

}  // namespace engine
