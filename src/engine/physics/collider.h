#pragma once

#include "engine/core/component.h"
#include "engine/core/vector3.h"

namespace engine {

class Rigidbody;

// The geometry of a collider in its object's local space, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 size{1, 1, 1};  // box: full edge lengths
  float radius = 0.5f;    // sphere and capsule
  float height = 2;       // capsule: end to end, caps included
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
  bool operator==(const ColliderShape&) const = default;
};

// A solid or trigger volume on a scene object. Fields may change at any time; the physics world
// picks up size, centre, trigger flag and the object's layer at its next step or query.
//
// A collider belongs to the nearest enabled Rigidbody on its object or a parent (its attached
// body) and otherwise is static level geometry that still follows its transform when moved.
// Contact callbacks reach every component of the collider's object (enabled or not, while the
// object is active), and those of the attached body's object when that is another object.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center;

  // The nearest enabled Rigidbody on this object or its parents, or nullptr.
  Rigidbody* attachedRigidbody() const;
  // The current geometry, for the physics driver.
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
