#pragma once

#include "engine/core/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A solid contact as seen by one of the two objects; pointers are valid during the callback only.
struct Collision {
  GameObject* gameObject = nullptr;  // the other object
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or nullptr for level geometry
  Vector3 point;                     // a contact point in world space
  Vector3 normal;                    // unit normal pointing from the other collider towards this one
  Vector3 relativeVelocity;          // this body's velocity minus the other's, before the step
};

}  // namespace engine
