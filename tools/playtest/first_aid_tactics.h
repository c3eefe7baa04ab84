#pragma once

#include <vector>

#include "engine/core/vector3.h"
#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// Hurt and with no enemy pressing it, the player walks over to a first-aid box lying near along x,
// as a player low on health would; a box it cannot reach in a while it leaves where it lies.
class FirstAidTactics {
 public:
  // True while the player heads for first aid (the moves then take the hero there).
  bool Fetch(const PlayerView& view, PlayerMoves& moves);

 private:
  const engine::Vector3* Choose(const PlayerView& view) const;

  std::vector<engine::Vector3> givenUp_;  // boxes tried for long without reaching them
  engine::Vector3 heading_;               // the box headed for
  int framesHeading_ = 0;                 // frames in a row spent heading for it
};

}  // namespace playtest
