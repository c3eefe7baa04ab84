#pragma once

#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// Hurt and with no enemy pressing it, the player walks over to a first-aid box lying near along x,
// as a player low on health would; true while it does (the moves then take the hero there).
bool FetchFirstAid(const PlayerView& view, PlayerMoves& moves);

}  // namespace playtest
