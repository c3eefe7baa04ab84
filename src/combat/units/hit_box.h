#pragma once

#include <vector>

#include "combat/units/damage_object.h"
#include "combat/units/direction.h"
#include "engine/core/vector3.h"

namespace engine {
class Collider;
}

// The attack hit box shared by the hero and the enemies: axis-aligned, centred collHeight above
// and collDistance in front of the attacker (along the facing's sign on x), CollSize square in x-y
// and hitZRange deep.
struct HitBox {
  engine::Vector3 center;
  engine::Vector3 halfExtents;

  static HitBox For(engine::Vector3 attacker, DIRECTION facing, const DamageObject& attack, float hitZRange);
  // Every collider of the layers in the mask that overlaps the box and whose object stands within the
  // box's depth (less than hitZRange / 2 off the attacker's lane).
  std::vector<engine::Collider*> Overlaps(int layerMask) const;
};
