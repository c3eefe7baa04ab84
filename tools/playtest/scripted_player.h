#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/vector3.h"
#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// A seeded player for play-tests: it looks at the fight the way a player does (PlayerView) and answers
// only through the controls (PlayerInput). It walks on towards negative x while no enemy is near; it
// picks the nearest enemy, lines up in depth, closes in, faces it and attacks in punch and kick
// chains, jump-kicks now and then, blocks some of the attacks aimed at it, and picks up a weapon
// lying near and swings it. The same seed and the same game give the same run.
class ScriptedPlayer {
 public:
  static constexpr float kEngageRange = 12;       // enemies nearer than this along x are fought
  static constexpr float kStrikeDistance = 0.9f;  // distance along x from which the hero strikes
  static constexpr float kPickUpReach = 4;        // weapons nearer than this are fetched
  static constexpr float kDefendRange = 2.5f;     // attacks from this near may be blocked

  explicit ScriptedPlayer(uint64_t seed);

  // Looks at the current world and sets the controls for the coming frame.
  void Play();
  // The controls for one frame in which the player sees view; advances the player's own timers.
  PlayerMoves Decide(const PlayerView& view);

 private:
  bool Blocking(PlayerMoves& moves);
  bool StartBlock(const PlayerView& view, PlayerMoves& moves);
  bool JumpKick(const PlayerView& view, PlayerMoves& moves);
  // Walks to the spot beside target on the hero's side of it; true once there and facing it.
  bool Approach(const PlayerView& view, engine::Vector3 target, float distance, PlayerMoves& moves);
  void Attack(const PlayerView& view, PlayerMoves& moves);
  void FetchWeapon(const PlayerView& view, engine::Vector3 pickUp, PlayerMoves& moves);
  const SeenEnemy* Nearest(const PlayerView& view) const;
  const engine::Vector3* NearPickUp(const PlayerView& view) const;
  void Tap(const std::string& action, PlayerMoves& moves);

  engine::SeededRandom random_;
  int64_t frame_ = 0;
  std::vector<std::string> tapped_;  // pressed last frame, let go this frame
  int64_t nextPress_ = 0;            // no button before this frame
  bool blocking_ = false;
  int64_t blockUntil_ = 0;
  bool attackSeen_ = false;  // an enemy near was attacking in the last frame
  bool jumpKick_ = false;    // jumped, the kick is still to come
  int64_t kickAt_ = 0;
  std::string lastAttack_;
  int grabTries_ = 0;
  std::vector<engine::Vector3> ignoredPickUps_;  // tried often enough without getting the weapon
};

}  // namespace playtest
