#include "playtest/scripted_player.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

constexpr float kSlack = 0.25f;           // close enough to a spot along x
constexpr float kLineUp = 0.2f;           // close enough in depth
constexpr float kCreep = 0.25f;           // smallest stick push that still walks
constexpr float kTurn = 0.2f;             // stick push that turns the hero on the spot
constexpr float kPickUpStand = 0.6f;      // distance along x from which a weapon is picked up
constexpr float kJumpKickChance = 0.12f;  // of an attack being a jump kick
constexpr float kSwitchChance = 0.3f;     // of the next attack switching between punch and kick
constexpr float kBlockChance = 0.4f;      // of an attack near the hero being blocked
constexpr int kGrabTries = 3;             // presses of "Grab" at a pick-up before leaving it

// The stick push that closes a gap of d (in the axis's own sign), 0 inside the dead band.
float Push(float d, float deadBand) {
  if (std::fabs(d) < deadBand) return 0;
  const float push = std::clamp(d * 2, -1.0f, 1.0f);
  return std::fabs(push) < kCreep ? std::copysign(kCreep, push) : push;
}

float Planar(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

ScriptedPlayer::ScriptedPlayer(uint64_t seed) : random_(seed) {}

void ScriptedPlayer::Play() { PlayerInput::Apply(Decide(PlayerView::Look())); }

PlayerMoves ScriptedPlayer::Decide(const PlayerView& view) {
  PlayerMoves moves;
  ++frame_;
  moves.releases = std::move(tapped_);
  tapped_.clear();
  if (!view.heroPresent) {
    if (blocking_) moves.releases.push_back("Defend");
    blocking_ = jumpKick_ = false;
    return moves;
  }
  if (view.heroArmed) grabTries_ = 0;
  const bool attackNear = std::any_of(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return e.attacking && Planar(e.position, view.hero) < kDefendRange;
  });
  const bool freshAttack = attackNear && !attackSeen_;
  attackSeen_ = attackNear;
  if (Blocking(moves)) return moves;
  if (const engine::Vector3* pickUp = NearPickUp(view)) {
    FetchWeapon(view, *pickUp, moves);
    return moves;
  }
  const SeenEnemy* foe = Nearest(view);
  if (!foe) {
    moves.horizontal = 1;
    return moves;
  }
  if (JumpKick(view, moves)) return moves;
  if (freshAttack && StartBlock(view, moves)) return moves;
  if (Approach(view, foe->position, kStrikeDistance, moves)) Attack(view, moves);
  return moves;
}

bool ScriptedPlayer::Blocking(PlayerMoves& moves) {
  if (!blocking_) return false;
  if (frame_ < blockUntil_) return true;
  moves.releases.push_back("Defend");
  blocking_ = false;
  return false;
}

bool ScriptedPlayer::StartBlock(const PlayerView& view, PlayerMoves& moves) {
  if (!view.heroReady || random_.Value() >= kBlockChance) return false;
  moves.presses.push_back("Defend");
  blocking_ = true;
  blockUntil_ = frame_ + random_.Range(8, 21);
  return true;
}

bool ScriptedPlayer::JumpKick(const PlayerView& view, PlayerMoves& moves) {
  if (!jumpKick_) return false;
  if (frame_ < kickAt_) return true;
  jumpKick_ = false;
  if (!view.heroAirborne) return false;  // the jump did not happen
  Tap("Kick", moves);
  nextPress_ = frame_ + 1;
  return true;
}

bool ScriptedPlayer::Approach(const PlayerView& view, engine::Vector3 target, float distance,
                              PlayerMoves& moves) {
  const bool faceRight = view.hero.x >= target.x;  // the target lies towards negative x
  const float dx = target.x + (faceRight ? distance : -distance) - view.hero.x;
  const float dz = target.z - view.hero.z;
  // The stick's right moves the hero towards negative x and its up towards negative z.
  if (std::fabs(dx) >= kSlack || std::fabs(dz) >= kLineUp) {
    moves.horizontal = Push(-dx, kSlack / 2);
    moves.vertical = Push(-dz, kLineUp / 2);
    return false;
  }
  if (view.heroFacesRight == faceRight) return true;
  moves.horizontal = faceRight ? kTurn : -kTurn;
  return false;
}

void ScriptedPlayer::Attack(const PlayerView& view, PlayerMoves& moves) {
  if (!view.heroReady || frame_ < nextPress_) return;
  if (!view.heroArmed && random_.Value() < kJumpKickChance) {
    Tap("Jump", moves);
    jumpKick_ = true;
    kickAt_ = frame_ + random_.Range(4, 10);
    return;
  }
  std::string action = "Punch";  // with a weapon in hand a punch swings it
  if (!view.heroArmed) {
    if (lastAttack_.empty())
      action = random_.Value() < 0.5f ? "Punch" : "Kick";
    else if (random_.Value() < kSwitchChance)
      action = lastAttack_ == "Punch" ? "Kick" : "Punch";
    else
      action = lastAttack_;
    lastAttack_ = action;
  }
  Tap(action, moves);
  nextPress_ = frame_ + random_.Range(1, 4);
}

void ScriptedPlayer::FetchWeapon(const PlayerView& view, engine::Vector3 pickUp, PlayerMoves& moves) {
  if (!Approach(view, pickUp, kPickUpStand, moves) || !view.heroReady || frame_ < nextPress_) return;
  Tap("Grab", moves);
  nextPress_ = frame_ + 10;
  if (++grabTries_ < kGrabTries) return;
  ignoredPickUps_.push_back(pickUp);
  grabTries_ = 0;
}

const SeenEnemy* ScriptedPlayer::Nearest(const PlayerView& view) const {
  const SeenEnemy* nearest = nullptr;
  for (const SeenEnemy& enemy : view.enemies) {
    if (std::fabs(enemy.position.x - view.hero.x) >= kEngageRange) continue;
    if (!nearest || Planar(enemy.position, view.hero) < Planar(nearest->position, view.hero))
      nearest = &enemy;
  }
  return nearest;
}

const engine::Vector3* ScriptedPlayer::NearPickUp(const PlayerView& view) const {
  if (view.heroArmed) return nullptr;
  const engine::Vector3* nearest = nullptr;
  for (const engine::Vector3& pickUp : view.pickUps) {
    const bool ignored = std::any_of(ignoredPickUps_.begin(), ignoredPickUps_.end(),
                                     [&](engine::Vector3 p) { return Planar(p, pickUp) < 0.5f; });
    if (ignored || Planar(pickUp, view.hero) >= kPickUpReach) continue;
    if (!nearest || Planar(pickUp, view.hero) < Planar(*nearest, view.hero)) nearest = &pickUp;
  }
  return nearest;
}

void ScriptedPlayer::Tap(const std::string& action, PlayerMoves& moves) {
  moves.presses.push_back(action);
  tapped_.push_back(action);
}

}  // namespace playtest
