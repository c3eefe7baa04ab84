#pragma once

#include <vector>

#include "engine/core/vector3.h"
#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// Where the bomber boss's bombs now in the air come down, read from their flight as a player reads
// a thrown bomb. Changes nothing.
std::vector<engine::Vector3> BombLandingSpots();

// Against the bomber boss: while its bombs are in the air, steps off the spot each one is coming
// down on. True while it does.
bool DodgeBomberBombs(const PlayerView& view, PlayerMoves& moves);

}  // namespace playtest
