#pragma once

namespace playtest {

struct PlayerMoves;
struct PlayerView;

// A boss's big body, met at a slant, stops the hero lining up with it in depth: the hero pushes into
// it and stays out of the depth its blows reach. A player then steps back along x, lines up in depth
// out there and comes in straight; with no room behind (a wall of the arena), it goes round the boss
// and comes at it from its other side.
class BossLineUp {
 public:
  // Watches the hero's steps in depth next to a boss; once they have stalled, replaces the moves with
  // the step back, or the way round, until it is done.
  void Steer(const PlayerView& view, PlayerMoves& moves);

 private:
  enum class Way { None, Back, Round };
  // Counts the frames in which `measure` (larger is nearer the goal) has not grown while `watching`;
  // true once, when they pass the patience, and the count starts over.
  bool Progress(bool watching, float measure);
  void StepBack(float dx, float dz, PlayerMoves& moves) const;
  void GoRound(float dz, PlayerMoves& moves) const;
  Way way_ = Way::None;
  static constexpr float kNoBest = -1e9f;
  float best_ = kNoBest;  // the measure of progress at its best so far
  int stalledFrames_ = 0;
  int framesLeft_ = 0;
  bool startedRight_ = false;  // the hero stood at larger x than the boss when it set off round it
};

}  // namespace playtest
