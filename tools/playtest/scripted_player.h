#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/vector3.h"
#include "playtest/boss_line_up_tactics.h"
#include "playtest/first_aid_tactics.h"
#include "playtest/player_input.h"
#include "playtest/player_view.h"
#include "playtest/tutorial_tactics.h"

namespace playtest {

// A seeded player for play-tests: it looks at the fight the way a player does (PlayerView) and answers
// only through the controls (PlayerInput). It walks on towards negative x while no enemy is near; it
// picks the nearest enemy, lines up in depth, closes in, faces it and attacks in punch and kick
// chains, jump-kicks now and then, blocks some of the attacks aimed at it, and picks up a weapon
// lying near (while no enemy presses it) and swings it; hurt, it walks over to first aid lying near;
// a foe that stays just about in reach for long it comes at from the side; down and offered a revive, it clicks the
// revive screen's video button. A story dialog it reads line by line, tapping on after each. It blocks
// every blow of a boss until the blow has landed, holds its guard up against a boss whose blow opens
// it to attack (the axe boss with its axe in hand), backs off from a boss that shows the warning of
// a blow around it, and steps back from (or goes round) a boss whose body bars its line-up in depth.
// The same seed and the same game give the same run.
class ScriptedPlayer {
 public:
  static constexpr float kEngageRange = 12;       // enemies nearer than this along x are fought
  static constexpr float kFetchRange = 4;         // weapons nearer than this are fetched
  static constexpr float kDefendRange = 2.5f;     // attacks from this near may be blocked

  // Where the hero stands to reach a target: how far in front of it along x, and how far off in depth.
  struct Reach {
    float near, far, depth;
  };

  explicit ScriptedPlayer(uint64_t seed);

  // Looks at the current world and sets the controls for the coming frame.
  void Play();
  // The controls for one frame in which the player sees view; advances the player's own timers.
  PlayerMoves Decide(const PlayerView& view);

 private:
  void Choose(const PlayerView& view, PlayerMoves& moves);
  // Backs off from a boss showing the warning of a blow around it; true while it does.
  bool KeepAway(const PlayerView& view, PlayerMoves& moves);
  // Faces a near boss whose blow is best met with a raised guard and holds the block; true while it does.
  bool GuardAgainst(const PlayerView& view, PlayerMoves& moves);
  // Steps aside in depth when the hero has been pushing along x without moving.
  void GoAround(const PlayerView& view, PlayerMoves& moves);
  bool Blocking(PlayerMoves& moves);
  // Blocks some attacks: facing the attacker, or after turning to it first.
  bool StartBlock(const PlayerView& view, const SeenEnemy& attacker, PlayerMoves& moves);
  void Block(PlayerMoves& moves);
  bool JumpKick(const PlayerView& view, PlayerMoves& moves);
  // Walks into reach of target on the given side of it (fromRight: at larger x); true once in reach
  // and facing it.
  bool Approach(const PlayerView& view, engine::Vector3 target, const Reach& reach, bool fromRight,
                PlayerMoves& moves);
  // The side of foe to fight it from (true: at larger x): the hero's own side when the foe is in
  // reach along x, else FromRightOf.
  bool SideToFight(const PlayerView& view, const SeenEnemy& foe) const;
  // The side of foe away from the other enemies near it; the hero's own side when they are even.
  bool FromRightOf(const PlayerView& view, const SeenEnemy& foe) const;
  // Whether foe stands in reach of a blow from the given side, or just beyond it.
  bool AboutReach(const PlayerView& view, const SeenEnemy& foe, bool fromRight) const;
  void Attack(const PlayerView& view, PlayerMoves& moves);
  void FetchWeapon(const PlayerView& view, engine::Vector3 pickUp, PlayerMoves& moves);
  const SeenEnemy* Nearest(const PlayerView& view) const;
  const engine::Vector3* NearPickUp(const PlayerView& view) const;
  void Tap(const std::string& action, PlayerMoves& moves);

  engine::SeededRandom random_;
  TutorialTactics tutorial_;
  FirstAidTactics firstAid_;
  BossLineUp bossLineUp_;
  int64_t frame_ = 0;
  int framesInReach_ = 0;     // frames in a row with the nearest foe about the reach of a blow
  int64_t closeInUntil_ = 0;  // fights from right up close before this frame
  std::vector<std::string> tapped_;  // pressed last frame, let go this frame
  int readFrames_ = 0;                // frames the current story line has been read
  int64_t nextPress_ = 0;            // no button before this frame
  bool blocking_ = false;
  bool turnedToBlock_ = false;
  bool bossBlock_ = false;  // the block under way is against a boss's blow
  int guardFrames_ = 0;       // frames guarding against a boss in a row
  int64_t pressOnUntil_ = 0;  // no guarding against a boss before this frame  // turned towards an attacker last frame, the block is to come
  int64_t blockUntil_ = 0;
  bool attackSeen_ = false;  // an enemy near was attacking in the last frame
  bool jumpKick_ = false;    // jumped, the kick is still to come
  int64_t kickAt_ = 0;
  std::string lastAttack_;
  int grabTries_ = 0;
  std::vector<engine::Vector3> ignoredPickUps_;  // tried often enough without getting the weapon
  float lastX_ = 0;
  int stuckFrames_ = 0;  // frames the hero has pushed along x without moving
  int64_t detourUntil_ = 0;
  float detourVertical_ = 0;
};

}  // namespace playtest
