#include "combat/units/hit_box.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

HitBox HitBox::For(engine::Vector3 attacker, DIRECTION facing, const DamageObject& attack, float hitZRange) {
  HitBox box;
  box.center = attacker + engine::Vector3::up() * attack.collHeight +
               engine::Vector3::right() * (attack.collDistance * Sign(facing));
  box.halfExtents = {attack.CollSize / 2, attack.CollSize / 2, hitZRange / 2};
  return box;
}

std::vector<engine::Collider*> HitBox::Overlaps(int layerMask) const {
  std::vector<engine::Collider*> hits =
      engine::Physics::OverlapBox(center, halfExtents, engine::Quaternion::identity(), layerMask);
  // A body whose side only grazes the box from farther off in depth is not struck: on screen such a
  // blow would land on somebody a step behind or in front of the attacker's lane.
  std::erase_if(hits, [this](const engine::Collider* c) {
    return std::fabs(c->transform().position().z - center.z) >= halfExtents.z;
  });
  return hits;
}
