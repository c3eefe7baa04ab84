/*
 * Moves an object along a NavMesh path, one step per FixedUpdate. A step replans from the present
 * position, lets Steer turn the path and the current velocity into a new one, applies that to the
 * rigidbody or the transform, and then turns the object. SetDestination plans through the same
 * Replan, whose outcome is kept in hasPath_, status_ and remaining_, so these change together.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

constexpr float kOnMeshDistance = 0.5f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

Rigidbody* DrivenBody(const Component& agent) {
  Rigidbody* body = agent.GetComponent<Rigidbody>();
  return body && body->isActiveAndEnabled() && !body->isKinematic ? body : nullptr;
}

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!isActiveAndEnabled()) return false;
  destination_ = target;
  hasPath_ = true;
  Replan();
  // Replan clears hasPath_ when the path is Invalid, so this reports whether a route was found.
  return hasPath_;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  path_ = {};
  planned_ = {};
  status_ = NavPathStatus::Invalid;
  remaining_ = 0;
}

bool NavMeshAgent::isOnNavMesh() const {
  NavMesh* mesh = NavMesh::Current();
  return mesh && mesh->SamplePosition(transform().position(), kOnMeshDistance, nullptr);
}

bool NavMeshAgent::Warp(Vector3 position) {
  NavMesh* mesh = NavMesh::Current();
  Vector3 onMesh;
  if (!mesh || !mesh->SamplePosition(position, kOnMeshDistance, &onMesh)) return false;
  transform().SetPosition(onMesh);
  ResetPath();
  velocity_ = Vector3::zero();
  return true;
}

void NavMeshAgent::OnDisable() {
  ResetPath();
  velocity_ = Vector3::zero();
}

void NavMeshAgent::Replan() {
  NavMesh* mesh = NavMesh::Current();
  const Vector3 from = transform().position();
  // Game code often sets a destination again in the step where the agent replans anyway: the same
  // ask of the same mesh keeps the path it got.
  const bool planned = mesh && planned_.mesh == mesh->id() && planned_.from == from && planned_.to == destination_;
  if (!planned) {
    path_ = mesh ? mesh->FindPath(from, destination_) : NavPath{};
    // Remembered even when the path is Invalid, so asking again from the same spot does not repeat
    // a failed search.
    planned_ = {mesh ? mesh->id() : 0, from, destination_};
  }
  status_ = path_.status;
  if (status_ == NavPathStatus::Invalid) {
    hasPath_ = false;
    remaining_ = 0;
    return;
  }
  remaining_ = path_.Length();
}

Vector3 NavMeshAgent::Steer(Vector3 current, float dt) const {
  Vector3 desired;
  float left = remaining_ - stoppingDistance;
  if (path_.corners.size() >= 2 && left > 1e-3f) {
    // Corner 0 is where the agent stood when planning, so corner 1 is the next one to walk to.
    Vector3 toCorner = Flat(path_.corners[1] - transform().position());
    // Brakes so as to come to rest at the stopping point.
    float topSpeed = std::min(speed, std::sqrt(2 * acceleration * left));
    // Braking follows v = sqrt(2 * a * d): with acceleration 8 and 0.25 units left the limit is 2
    // units per second. The second bound asks for no more speed than reaches the corner within
    // this step.
    desired = toCorner.normalized() * std::min(topSpeed, toCorner.magnitude() / dt);
  }
  return Vector3::MoveTowards(Flat(current), desired, acceleration * dt);
}

void NavMeshAgent::TurnTowards(Vector3 direction, float dt) {
  // Below 0.001 units per second the direction is mostly noise, so the object keeps its facing.
  if (!updateRotation || direction.sqrMagnitude() < 1e-6f) return;
  Quaternion target = Quaternion::LookRotation(direction.normalized());
  transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), target, angularSpeed * dt));
}

void NavMeshAgent::FixedUpdate() {
  if (!hasPath_ || isStopped) return;
  Replan();
  // Replan may just have dropped the path.
  if (!hasPath_) return;
  const float dt = Time::DeltaTime();
  Rigidbody* body = DrivenBody(*this);
  velocity_ = Steer(body ? body->velocity() : velocity_, dt);
  if (body) {
    body->SetVelocity({velocity_.x, body->velocity().y, velocity_.z});
  } else {
    Vector3 next = transform().position() + velocity_ * dt;
    NavMesh* mesh = NavMesh::Current();
    Vector3 onMesh;
    // With no mesh point near, the unsnapped position is used.
    if (mesh && mesh->SamplePosition(next, kOnMeshDistance, &onMesh)) next = onMesh;
    transform().SetPosition(next);
  }
  TurnTowards(velocity_, dt);
}

}  // namespace engine
