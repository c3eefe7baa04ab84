#include "combat/units/hit_box.h"

#include "engine/physics/physics.h"

HitBox HitBox::For(engine::Vector3 attacker, DIRECTION facing, const DamageObject& attack, float hitZRange) {
  HitBox box;
  box.center = attacker + engine::Vector3::up() * attack.collHeight +
               engine::Vector3::right() * (attack.collDistance * Sign(facing));
  box.halfExtents = {attack.CollSize / 2, attack.CollSize / 2, hitZRange / 2};
  return box;
}

std::vector<engine::Collider*> HitBox::Overlaps(int layerMask) const {
  return engine::Physics::OverlapBox(center, halfExtents, engine::Quaternion::identity(), layerMask);
}
