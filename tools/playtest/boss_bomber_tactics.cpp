#include "playtest/boss_bomber_tactics.h"

#include <algorithm>
#include <cmath>

#include "combat/bosses/canon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace playtest {
namespace {
constexpr float kBlastClearance = 2.1f;  // from a landing point, the hero stands clear of its blast
}  // namespace

std::vector<engine::Vector3> BombLandingSpots() {
  std::vector<engine::Vector3> spots;
  for (const CanonController* bomb : engine::World::Current().FindObjectsOfType<CanonController>())
    if (const engine::GameObject* spot = bomb->_bullseye.Get()) spots.push_back(spot->transform().position());
  return spots;
}

bool DodgeBomberBombs(const PlayerView& view, PlayerMoves& moves) {
  const engine::Vector3* nearest = nullptr;
  float nearestDistance = kBlastClearance;
  for (const engine::Vector3& spot : view.bombSpots) {
    const float d = std::hypot(spot.x - view.hero.x, spot.z - view.hero.z);
    if (d < nearestDistance) nearest = &spot, nearestDistance = d;
  }
  if (!nearest) return false;
  // Away from it; the stick's right goes towards negative x and its up towards negative z.
  const engine::Vector3 away = view.hero - *nearest;
  const float length = std::max(0.01f, std::hypot(away.x, away.z));
  moves.horizontal = -away.x / length;
  moves.vertical = -away.z / length;
  return true;
}

}  // namespace playtest
