#pragma once

#include "engine/core/vector3.h"
#include "playtest/player_view.h"

namespace playtest {

// Where to head for when closing in on a foe the blows keep missing: a foe that backs off from a hero
// walking at it along its own line is met from a step off that line in depth, towards the middle of
// the street, and lined up with only once the hero stands right in front of it along x.
engine::Vector3 CloseInAim(const PlayerView& view, engine::Vector3 foe, bool fromRight);

}  // namespace playtest
