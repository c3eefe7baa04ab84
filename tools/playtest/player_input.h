#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector2.h"

namespace playtest {

// What the scripted player does with the controls in one frame.
struct PlayerMoves {
  float horizontal = 0;               // joystick, -1..1, right on screen positive
  float vertical = 0;                 // joystick, -1..1, up on screen (into the stage) positive
  std::vector<std::string> presses;   // on-screen buttons pressed this frame, by action name
  std::vector<std::string> releases;  // on-screen buttons let go this frame
  std::optional<engine::Vector2> tap;  // a click on the interface at this screen point
};

// The scripted player's only way into the game: the joystick's virtual axes and the level's input hub,
// reached exactly as the on-screen buttons reach it.
class PlayerInput {
 public:
  // Sets both axes, then sends the releases and the presses (buttons go nowhere while the level has
  // no input hub), then clicks the interface where tap says, as a mouse click.
  static void Apply(const PlayerMoves& moves);
};

}  // namespace playtest
