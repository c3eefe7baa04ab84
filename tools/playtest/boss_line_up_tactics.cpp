#include "playtest/boss_line_up_tactics.h"

#include <cmath>

#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {
namespace {
constexpr float kBodyContact = 1.6f;  // a boss this near the hero (planar) can stand in its way
constexpr float kOutOfReach = 0.6f;   // off the boss's line in depth by more than this, blows miss it
constexpr float kProgress = 0.05f;    // a step nearer the goal by at least this is progress
constexpr int kStalledFrames = 30;    // frames without progress before trying another way
constexpr int kWayFrames = 90;        // longest detour
constexpr float kLinedUp = 0.2f;      // close enough in depth to come in straight
constexpr float kRoom = 1.8f;         // along x, far enough from the boss to line up freely
constexpr float kPassDepth = 1.4f;    // off the boss's line in depth, the hero passes it
constexpr float kPassed = 0.9f;       // along x beyond the boss on its other side

const SeenEnemy* NearBoss(const PlayerView& view, float range) {
  for (const SeenEnemy& enemy : view.enemies)
    if (enemy.boss && std::hypot(enemy.position.x - view.hero.x, enemy.position.z - view.hero.z) < range)
      return &enemy;
  return nullptr;
}

// The stick's right moves the hero towards negative x and its up towards negative z.
float TowardsX(float dx) { return dx < 0 ? 1.0f : -1.0f; }
float TowardsZ(float dz) { return dz < 0 ? 1.0f : -1.0f; }
}  // namespace

void BossLineUp::Steer(const PlayerView& view, PlayerMoves& moves) {
  const SeenEnemy* boss = NearBoss(view, way_ == Way::None ? kBodyContact : kRoom + kBodyContact);
  // Out of a dash's line or a whirl's reach the hero goes its own way.
  if (!boss || boss->dashAhead || boss->keepAway > 0) {
    way_ = Way::None;
    stalledFrames_ = 0;
    best_ = kNoBest;
    return;
  }
  if (!view.heroReady) return;
  const float dx = boss->position.x - view.hero.x, dz = boss->position.z - view.hero.z;
  switch (way_) {
    case Way::None:
      // Out of the depth its blows reach, and no nearer its line for a while.
      if (Progress(std::fabs(dz) > kOutOfReach, -std::fabs(dz))) {
        way_ = Way::Back;
        framesLeft_ = kWayFrames;
      }
      return;
    case Way::Back:
      if (--framesLeft_ < 0 || std::fabs(dz) < kLinedUp) {
        way_ = Way::None;
        return;
      }
      // A step back along x that does not move the hero: a wall is behind it.
      if (!Progress(std::fabs(dx) < kRoom, std::fabs(dx))) return StepBack(dx, dz, moves);
      way_ = Way::Round;
      startedRight_ = dx < 0;
      framesLeft_ = kWayFrames;
      [[fallthrough]];
    case Way::Round:
      if (--framesLeft_ < 0 || (startedRight_ != (dx < 0) && std::fabs(dx) >= kPassed)) {
        way_ = Way::None;
        return;
      }
      if (std::fabs(dz) < kPassDepth) return GoRound(dz, moves);
      moves.horizontal = startedRight_ ? 1.0f : -1.0f;  // past it along x
      moves.vertical = 0;
  }
}

bool BossLineUp::Progress(bool watching, float measure) {
  if (!watching || measure > best_ + kProgress) {
    best_ = watching ? measure : kNoBest;
    stalledFrames_ = 0;
    return false;
  }
  if (++stalledFrames_ <= kStalledFrames) return false;
  best_ = kNoBest;
  stalledFrames_ = 0;
  return true;
}

void BossLineUp::StepBack(float dx, float dz, PlayerMoves& moves) const {
  moves.horizontal = std::fabs(dx) < kRoom ? -TowardsX(dx) : 0;
  moves.vertical = TowardsZ(dz);
}

void BossLineUp::GoRound(float dz, PlayerMoves& moves) const {
  // Out of its line in depth first.
  moves.horizontal = 0;
  moves.vertical = -TowardsZ(dz);
}

}  // namespace playtest
