#pragma once

namespace content {

// Names the game's physics layers in the current world: 8 "Enemy", 9 "Player", 10 "Item",
// 12 "Environment". The game also uses 1, 11, 20 and 24 by number; those stay unnamed so a name can
// never move them.
void RegisterGameLayers();

}  // namespace content
