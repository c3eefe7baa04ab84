#include "playtest/boss_katana_tactics.h"

#include <cmath>

#include "combat/bosses/boss3_12.h"
#include "engine/core/game_object.h"
#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {
namespace {
// Out of the dash's line: half its hit box and the hero's own width.
constexpr float kOutOfLine = Boss3_12::kDashHitSize / 2 + 0.6f;
constexpr float kStreetEdge = 2.8f;  // nearer the street's side than this, the hero dodges the other way
}  // namespace

bool KatanaBossDashAhead(const engine::GameObject& enemy) {
  const auto* boss = enemy.GetComponent<Boss3_12>();
  return boss && boss->dashAhead;
}

bool DodgeKatanaDash(const PlayerView& view, PlayerMoves& moves) {
  for (const SeenEnemy& enemy : view.enemies) {
    if (!enemy.dashAhead) continue;
    const float dz = view.hero.z - enemy.position.z;
    if (std::fabs(dz) >= kOutOfLine) return false;
    // The stick's up moves the hero towards negative z.
    bool towardsPositive = dz >= 0;
    if (std::fabs(view.hero.z) > kStreetEdge) towardsPositive = view.hero.z < 0;
    moves.vertical = towardsPositive ? -1.0f : 1.0f;
    moves.releases.push_back("Defend");
    return true;
  }
  return false;
}

}  // namespace playtest
