#include "playtest/scripted_player.h"

#include <algorithm>
#include <cmath>

#include "playtest/boss_bomber_tactics.h"
#include "playtest/boss_katana_tactics.h"
#include "playtest/boss_machine_gun_tactics.h"
#include "playtest/close_in_aim.h"
#include "playtest/screen_buttons.h"

namespace playtest {
namespace {

using Reach = ScriptedPlayer::Reach;
constexpr Reach kStrikeReach{0.4f, 1.3f, 0.6f};  // a blow lands
constexpr Reach kPickUpReach{0.3f, 0.9f, 0.4f};  // a weapon lying there is in reach
constexpr Reach kCloseReach{0.2f, 0.7f, 0.3f};   // right up against a foe that the blows keep missing

constexpr float kSlack = 0.25f;           // close enough to a spot along x
constexpr float kLineUp = 0.2f;           // close enough in depth
constexpr float kCrowdRange = 6;          // enemies this near a foe along x gang up with it
constexpr float kCreep = 0.25f;           // smallest stick push that still walks
constexpr float kTurn = 0.2f;             // stick push that turns the hero on the spot
constexpr float kJumpKickChance = 0.12f;  // of an attack being a jump kick
constexpr float kSwitchChance = 0.3f;     // of the next attack switching between punch and kick
constexpr float kBlockChance = 0.85f;     // of an attack near the hero being blocked
constexpr int kBossBlockFrames = 32;      // a boss's slow blow is blocked, and held until it has landed
constexpr float kGuardRange = 3.5f;       // a boss to meet with a raised guard is guarded against from here
constexpr int kGuardPatience = 180;       // frames of guarding before pressing on with blows ...
constexpr int kPressOnFrames = 60;        // ... for this many frames
constexpr int kGrabTries = 3;             // presses of "Grab" at a pick-up before leaving it
constexpr float kFetchSafeRange = 3;      // with an enemy this near, only a weapon at hand is taken
constexpr float kAtHand = 1.2f;           // ... while one nearer than this is taken all the same
constexpr float kStuckPush = 0.5f;        // a stick push along x that should move the hero ...
constexpr float kStuckStep = 0.01f;       // ... by more than this a frame
constexpr int kStuckFrames = 15;          // frames without moving before going round what is in the way
constexpr int kDetourFrames = 25;         // frames spent stepping aside
constexpr int kReadFrames = 30;           // frames spent reading a story line before tapping on
constexpr int kStalemateFrames = 450;     // frames in reach of one foe that never leaves it: the blows miss
constexpr int kCloseInFrames = 120;       // frames then spent fighting it from right up close
constexpr float kNearMiss = 0.4f;         // a foe this much beyond the reach of a blow is about in reach

// The stick push that closes a gap of d (in the axis's own sign), 0 inside the dead band.
float Push(float d, float deadBand) {
  if (std::fabs(d) < deadBand) return 0;
  const float push = std::clamp(d * 2, -1.0f, 1.0f);
  return std::fabs(push) < kCreep ? std::copysign(kCreep, push) : push;
}

float Planar(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

ScriptedPlayer::ScriptedPlayer(uint64_t seed) : random_(seed) {}

void ScriptedPlayer::Play() {
  // Down and offered a revive, the player watches the video.
  if (engine::GameObject* watch = ScreenButtons::ReviveWatchButton()) ScreenButtons::Click(*watch);
  const PlayerView view = PlayerView::Look();
  PlayerInput::Apply(tutorial_.Follow(view, Decide(view)));
}

PlayerMoves ScriptedPlayer::Decide(const PlayerView& view) {
  PlayerMoves moves;
  ++frame_;
  moves.releases = std::move(tapped_);
  tapped_.clear();
  if (view.dialogTap) {
    if (blocking_) moves.releases.push_back("Defend");
    blocking_ = jumpKick_ = false;
    if (++readFrames_ >= kReadFrames) {
      moves.tap = view.dialogTap;
      readFrames_ = 0;
    }
    return moves;
  }
  if (!view.heroPresent) {
    if (blocking_) moves.releases.push_back("Defend");
    blocking_ = jumpKick_ = false;
    return moves;
  }
  Choose(view, moves);
  GoAround(view, moves);
  bossLineUp_.Steer(view, moves);
  return moves;
}

void ScriptedPlayer::Choose(const PlayerView& view, PlayerMoves& moves) {
  if (view.heroArmed) grabTries_ = 0;
  const auto attacker = std::find_if(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return e.attacking && Planar(e.position, view.hero) < kDefendRange;
  });
  const bool attackNear = attacker != view.enemies.end();
  const bool freshAttack = attackNear && !attackSeen_;
  attackSeen_ = attackNear;
  if (KeepAway(view, moves)) return;
  if (DodgeKatanaDash(view, moves)) {
    blocking_ = turnedToBlock_ = false;
    return;
  }
  if (GuardAgainst(view, moves)) return;
  if (turnedToBlock_) return Block(moves);
  if (Blocking(moves)) return;
  if (firstAid_.Fetch(view, moves)) return;
  if (const engine::Vector3* pickUp = NearPickUp(view)) return FetchWeapon(view, *pickUp, moves);
  const SeenEnemy* foe = Nearest(view);
  if (!foe) {
    moves.horizontal = 1;
    return;
  }
  if (JumpKick(view, moves)) return;
  if (freshAttack && StartBlock(view, *attacker, moves)) return;
  // A foe that stays about the reach of a blow for long is one the blows do not reach after all (a
  // held weapon's swing is shorter than the fists', a foe may back off just out of reach): fight it
  // from closer for a while.
  const bool closeIn = frame_ < closeInUntil_;
  const bool fromRight = SideToFight(view, *foe);
  const engine::Vector3 aim = closeIn ? CloseInAim(view, foe->position, fromRight) : foe->position;
  if (Approach(view, aim, closeIn ? kCloseReach : kStrikeReach, fromRight, moves)) Attack(view, moves);
  if (closeIn) return;
  framesInReach_ = AboutReach(view, *foe, fromRight) ? framesInReach_ + 1 : 0;
  if (framesInReach_ > kStalemateFrames) {
    closeInUntil_ = frame_ + kCloseInFrames;
    framesInReach_ = 0;
  }
}

bool ScriptedPlayer::AboutReach(const PlayerView& view, const SeenEnemy& foe, bool fromRight) const {
  const float ahead = fromRight ? view.hero.x - foe.position.x : foe.position.x - view.hero.x;
  return ahead > 0 && ahead < kStrikeReach.far + kNearMiss &&
         std::fabs(foe.position.z - view.hero.z) < kStrikeReach.depth + kNearMiss;
}

void ScriptedPlayer::GoAround(const PlayerView& view, PlayerMoves& moves) {
  const bool pushing = view.heroReady && std::fabs(moves.horizontal) >= kStuckPush;
  stuckFrames_ = pushing && std::fabs(view.hero.x - lastX_) < kStuckStep ? stuckFrames_ + 1 : 0;
  lastX_ = view.hero.x;
  if (stuckFrames_ > kStuckFrames) {
    // Something stands in the way along x: step towards the middle of the street to pass it.
    detourUntil_ = frame_ + kDetourFrames;
    detourVertical_ = view.hero.z < 0 ? -1.0f : 1.0f;
    stuckFrames_ = 0;
  }
  if (frame_ < detourUntil_ && moves.horizontal != 0) moves.vertical = detourVertical_;
}

bool ScriptedPlayer::KeepAway(const PlayerView& view, PlayerMoves& moves) {
  const auto warning = std::find_if(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return e.keepAway > 0 && Planar(e.position, view.hero) < e.keepAway;
  });
  const bool bossFire = DodgeBomberBombs(view, moves) || MachineGunTactics::Dodge(view, moves);
  if (warning == view.enemies.end() && !bossFire) return false;
  if (blocking_) moves.releases.push_back("Defend");
  blocking_ = turnedToBlock_ = jumpKick_ = false;
  if (bossFire) return true;
  // Straight away from it along x (the stick's right goes towards negative x), and in depth when
  // it stands level with the hero.
  const engine::Vector3 away = view.hero - warning->position;
  moves.horizontal = away.x >= 0 ? -1.0f : 1.0f;
  if (std::fabs(away.x) < 1) moves.vertical = away.z >= 0 ? -1.0f : 1.0f;
  return true;
}

bool ScriptedPlayer::GuardAgainst(const PlayerView& view, PlayerMoves& moves) {
  const auto boss = std::find_if(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return e.guard && Planar(e.position, view.hero) < kGuardRange;
  });
  if (boss == view.enemies.end() || frame_ < pressOnUntil_) {
    guardFrames_ = 0;
    return false;
  }
  // A boss that does not strike at a raised guard is pressed with blows for a while.
  if (++guardFrames_ > kGuardPatience) {
    pressOnUntil_ = frame_ + kPressOnFrames;
    guardFrames_ = 0;
    return false;
  }
  if (blocking_) {
    blockUntil_ = std::max(blockUntil_, frame_ + 2);
    return true;
  }
  if (!view.heroReady) return true;
  const bool faceRight = boss->position.x < view.hero.x;
  if (view.heroFacesRight != faceRight) {
    moves.horizontal = faceRight ? kTurn : -kTurn;
    return true;
  }
  bossBlock_ = true;
  Block(moves);
  return true;
}

bool ScriptedPlayer::Blocking(PlayerMoves& moves) {
  if (!blocking_) return false;
  if (frame_ < blockUntil_) return true;
  moves.releases.push_back("Defend");
  blocking_ = false;
  return false;
}

bool ScriptedPlayer::StartBlock(const PlayerView& view, const SeenEnemy& attacker, PlayerMoves& moves) {
  if (!view.heroReady || (!attacker.boss && random_.Value() >= kBlockChance)) return false;
  bossBlock_ = attacker.boss;
  // A block holds only towards the attacker, and the hero cannot turn once it defends.
  const bool faceRight = attacker.position.x < view.hero.x;
  if (view.heroFacesRight == faceRight) {
    Block(moves);
    return true;
  }
  moves.horizontal = faceRight ? kTurn : -kTurn;
  turnedToBlock_ = true;
  return true;
}

void ScriptedPlayer::Block(PlayerMoves& moves) {
  turnedToBlock_ = false;
  moves.presses.push_back("Defend");
  blocking_ = true;
  blockUntil_ = frame_ + (bossBlock_ ? kBossBlockFrames : random_.Range(8, 21));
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

bool ScriptedPlayer::Approach(const PlayerView& view, engine::Vector3 target, const Reach& reach,
                              bool fromRight, PlayerMoves& moves) {
  // Standing at larger x than the target, the hero faces right on screen (towards negative x).
  const float ahead = fromRight ? view.hero.x - target.x : target.x - view.hero.x;
  const float dz = target.z - view.hero.z;
  const bool inReach = ahead > reach.near && ahead < reach.far && std::fabs(dz) < reach.depth;
  if (inReach && view.heroFacesRight == fromRight) return true;
  if (inReach) {
    moves.horizontal = fromRight ? kTurn : -kTurn;
    return false;
  }
  const float distance = (reach.near + reach.far) / 2;
  const float dx = target.x + (fromRight ? distance : -distance) - view.hero.x;
  // The stick's right moves the hero towards negative x and its up towards negative z.
  moves.horizontal = Push(-dx, kSlack / 2);
  moves.vertical = Push(-dz, kLineUp / 2);
  return false;
}

bool ScriptedPlayer::SideToFight(const PlayerView& view, const SeenEnemy& foe) const {
  // A foe already in reach along x is fought from where the hero stands: going round it may be
  // barred, and lining up in depth is quicker.
  const bool here = view.hero.x >= foe.position.x;
  const float ahead = std::fabs(view.hero.x - foe.position.x);
  if (ahead > kStrikeReach.near && ahead < kStrikeReach.far) return here;
  return FromRightOf(view, foe);
}

bool ScriptedPlayer::FromRightOf(const PlayerView& view, const SeenEnemy& foe) const {
  // Stand on the side of the foe away from the other enemies, so that every enemy is in front.
  int othersRight = 0, othersLeft = 0;
  for (const SeenEnemy& other : view.enemies) {
    if (&other == &foe || other.down || std::fabs(other.position.x - foe.position.x) > kCrowdRange) continue;
    (other.position.x > foe.position.x ? othersRight : othersLeft) += 1;
  }
  if (othersRight != othersLeft) return othersLeft > othersRight;
  return view.hero.x >= foe.position.x;
}

void ScriptedPlayer::Attack(const PlayerView& view, PlayerMoves& moves) {
  if (!view.heroReady || frame_ < nextPress_) return;
  if (!view.heroArmed && MachineGunTactics::JumpKicksPay(view) && random_.Value() < kJumpKickChance) {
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
  if (!Approach(view, pickUp, kPickUpReach, view.hero.x >= pickUp.x, moves) || !view.heroReady ||
      frame_ < nextPress_)
    return;
  Tap("Grab", moves);
  nextPress_ = frame_ + 10;
  if (++grabTries_ < kGrabTries) return;
  ignoredPickUps_.push_back(pickUp);
  grabTries_ = 0;
}

const SeenEnemy* ScriptedPlayer::Nearest(const PlayerView& view) const {
  // A standing enemy is fought before one lying down, whichever is nearer. Far enemies ahead come
  // nearer as the hero walks on; far ones left behind it are gone back for, as a player would.
  const bool onlyFarBehind = std::none_of(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return std::fabs(e.position.x - view.hero.x) < kEngageRange || e.position.x < view.hero.x;
  });
  const SeenEnemy* nearest = nullptr;
  for (const SeenEnemy& enemy : view.enemies) {
    if (std::fabs(enemy.position.x - view.hero.x) >= kEngageRange && !onlyFarBehind) continue;
    const bool better = !nearest || (nearest->down && !enemy.down) ||
                        (nearest->down == enemy.down &&
                         Planar(enemy.position, view.hero) < Planar(nearest->position, view.hero));
    if (better) nearest = &enemy;
  }
  return nearest;
}

const engine::Vector3* ScriptedPlayer::NearPickUp(const PlayerView& view) const {
  if (view.heroArmed) return nullptr;
  // A weapon is worth a walk only while no enemy stands close; one at the hero's feet always is.
  const bool pressed = std::any_of(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return !e.down && Planar(e.position, view.hero) < kFetchSafeRange;
  });
  const engine::Vector3* nearest = nullptr;
  for (const engine::Vector3& pickUp : view.pickUps) {
    const bool ignored = std::any_of(ignoredPickUps_.begin(), ignoredPickUps_.end(),
                                     [&](engine::Vector3 p) { return Planar(p, pickUp) < 0.5f; });
    const float distance = Planar(pickUp, view.hero);
    if (ignored || distance >= kFetchRange || (pressed && distance >= kAtHand)) continue;
    if (!nearest || Planar(pickUp, view.hero) < Planar(*nearest, view.hero)) nearest = &pickUp;
  }
  return nearest;
}

void ScriptedPlayer::Tap(const std::string& action, PlayerMoves& moves) {
  moves.presses.push_back(action);
  tapped_.push_back(action);
}

}  // namespace playtest
