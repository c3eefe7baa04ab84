#include "combat/units/walkable_area.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"

namespace {

void BringBack(engine::GameObject& unit, engine::Vector3 inside) {
  const engine::Vector3 was = unit.transform().position();
  engine::Log::Warning(engine::Str(unit.name, " was outside the walkable level at (", was.x, ", ", was.z,
                                   "); brought back to (", inside.x, ", ", inside.z, ")"));
  unit.transform().SetPosition(inside);
  if (auto* body = unit.GetComponent<engine::Rigidbody>()) body->SetVelocity({0, body->velocity().y, 0});
  if (auto* agent = unit.GetComponent<engine::NavMeshAgent>(); agent && agent->enabled()) agent->Warp(inside);
}

}  // namespace

engine::Vector3 WalkableArea::Inside(engine::Vector3 at) const {
  const bool inside = at.x >= minX && at.x <= maxX && at.z >= minZ && at.z <= maxZ;
  if (inside) return at;
  const float x = std::clamp(at.x, minX + inset, std::max(minX + inset, maxX - inset));
  const float z = std::clamp(at.z, minZ + inset, std::max(minZ + inset, maxZ - inset));
  return {x, at.y, z};
}

void WalkableArea::FixedUpdate() {
  for (const char* tag : {"Player", "Enemy"})
    for (engine::GameObject* unit : engine::GameObject::FindGameObjectsWithTag(tag)) {
      if (unit->transform().parent()) continue;  // a part of a fighter, not the fighter
      const engine::Vector3 at = unit->transform().position();
      const engine::Vector3 inside = Inside(at);
      if (inside != at) BringBack(*unit, inside);
    }
}
