#pragma once

#include "playtest/player_input.h"
#include "playtest/player_view.h"

namespace playtest {

// The machine-gun boss of the current world as a player sees it. Changes nothing.
MachineGunSight LookAtMachineGun();

// How the scripted player fights the machine-gun boss, as a player who has learnt it would: it keeps
// off the spots marked for its missiles; while the gun fires it waits beside the boss in depth, where
// the sweep and the close blows do not reach, going round the close reach rather than through it;
// whenever the gun is quiet the fight is left to the ordinary blows, without jump kicks.
class MachineGunTactics {
 public:
  // Whether jump kicks are worth it: not against this boss, whose openings are short.
  static bool JumpKicksPay(const PlayerView& view) { return !view.machineGun.present; }

  // Moves that keep the hero out of harm; true while they do, false when the fight is left to the
  // ordinary blows.
  static bool Dodge(const PlayerView& view, PlayerMoves& moves);
};

}  // namespace playtest
