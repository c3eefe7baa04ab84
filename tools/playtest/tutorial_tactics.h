#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// How the scripted player follows a tutorial level's steps, as a player reading them would: it
// presses only the buttons on screen whose input is on, and walks only while the stick is out; the
// attack a step teaches stands in for the one it meant (a grab where grabbing is all there is); it
// jumps now and then while the jump is the only button shown; it grabs the weapon at its feet while
// grabbing is taught; and it punches to let the game go on
// when a step has frozen it. Outside a tutorial level the moves pass unchanged.
class TutorialTactics {
 public:
  static constexpr int kJumpEvery = 20;      // frames between jumps while the jump is taught
  static constexpr int kUnfreezeEvery = 10;  // frames between punches while the game is frozen
  static constexpr int kGrabEvery = 15;      // frames between grabs at a weapon at the hero's feet
  static constexpr float kAtFeet = 1;        // how near a weapon lies at the hero's feet

  // The moves as they can be made under the current tutorial step, for a player who sees view.
  PlayerMoves Follow(const PlayerView& view, PlayerMoves moves);

 private:
  int64_t frame_ = 0;
  std::vector<std::string> substituted_;  // pressed in place of another last frame, let go now
};

}  // namespace playtest
