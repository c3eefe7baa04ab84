#include "combat/units/walkable_area.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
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

// Moves upper a step off lower, away from it along the floor, or towards the middle of the street
// when right above it. A step of the position, not a velocity, which a walking agent would overwrite.
void SlideOff(engine::GameObject& upper, const engine::GameObject& lower, float middleX) {
  constexpr float kStep = 0.06f;  // 3 m/s at 50 steps a second
  const engine::Vector3 at = upper.transform().position();
  engine::Vector3 away = at - lower.transform().position();
  away.y = 0;
  if (away.sqrMagnitude() < 1e-4f) away = {middleX - at.x, 0, 0};
  if (away.sqrMagnitude() < 1e-4f) away = {-1, 0, 0};
  const engine::Vector3 to = at + away.normalized() * kStep;
  upper.transform().SetPosition(to);
  if (auto* agent = upper.GetComponent<engine::NavMeshAgent>(); agent && agent->enabled()) agent->Warp(to);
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
  // The fighters, players first, found in one pass; a tagged child is a part of a fighter, not one.
  std::vector<engine::GameObject*> fighters, enemies;
  engine::World::Current().VisitObjects([&fighters, &enemies](engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.transform().parent()) return true;
    if (object.tag == "Player") fighters.push_back(&object);
    else if (object.tag == "Enemy") enemies.push_back(&object);
    return true;
  });
  fighters.insert(fighters.end(), enemies.begin(), enemies.end());
  for (engine::GameObject* unit : fighters) {
    const engine::Vector3 at = unit->transform().position();
    const engine::Vector3 inside = Inside(at);
    if (inside != at) BringBack(*unit, inside);
  }
  // A fighter's feet this high above another's, within this reach, stand on it.
  constexpr float kOnTop = 1.0f, kReach = 0.7f;
  for (engine::GameObject* upper : fighters)
    for (const engine::GameObject* lower : fighters) {
      const engine::Vector3 gap = upper->transform().position() - lower->transform().position();
      if (gap.y > kOnTop && gap.x * gap.x + gap.z * gap.z < kReach * kReach) SlideOff(*upper, *lower, (minX + maxX) / 2);
    }
}
