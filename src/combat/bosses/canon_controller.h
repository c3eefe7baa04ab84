#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}

// A ballistic launcher on a thrown object (the bomber boss's bombs, the ninja boss's leaps): when it
// starts it turns its object towards the landing point and gives its rigid body the velocity that
// carries it there under gravity at the launch elevation _angle. A shot with no such velocity leaves
// the body as it is.
class CanonController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _bullseye;  // the landing point; empty: the object tagged "Player"
  float _targetRange = 0;
  float _angle = 45;  // launch elevation, degrees
  bool _targetReady = false;

  // The launch velocity from `from` that lands at `to` when launched at angleDegrees above the
  // horizontal under gravity `gravity` (its downward pull, > 0); nothing for a shot that cannot be
  // made: the target straight above or below, no downward pull, an elevation outside (0, 90) degrees or
  // a target too high for that elevation.
  static std::optional<engine::Vector3> LaunchVelocity(engine::Vector3 from, engine::Vector3 to,
                                                       float angleDegrees, float gravity);

  void Start() override;
  // Aims and launches its object; true when it was launched.
  bool Launch();
};
