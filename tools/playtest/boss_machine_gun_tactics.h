#pragma once

#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// The machine-gun boss of the current world as a player sees it. Changes nothing.
MachineGunSight LookAtMachineGun();

// Against the machine-gun boss: keeps off the spots marked for its missiles, and while its gun fires
// waits beside it in depth, where its sweep and its close blows do not reach; whenever the gun is
// quiet it is left to the fight. True while it keeps away.
bool DodgeMachineGun(const PlayerView& view, PlayerMoves& moves);

}  // namespace playtest
