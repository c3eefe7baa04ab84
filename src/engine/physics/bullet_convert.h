#pragma once

// Conversions between engine and Bullet types; internal to the Bullet driver.

#include <btBulletDynamicsCommon.h>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine::bullet {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A world position and rotation of a scene object.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  bool operator==(const Pose&) const = default;
  btTransform ToBt() const { return btTransform(bullet::ToBt(rotation), bullet::ToBt(position)); }
};

}  // namespace engine::bullet
