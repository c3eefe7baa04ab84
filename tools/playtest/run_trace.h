#pragma once

#include <string>

namespace playtest {

// One line on how a level stands, for watching a play-test run:
// "t 12.0 s  wave 2/3  hero at (-3.1, 0.5) 64/100 state 6 with Knife (2 uses)  enemies 3, nearest 1.4 off at
// (-4.5, 0.4) 20/50 state 1"; where the hero and the nearest enemy are (x, z), their hit points and states,
// the hero's weapon; only the parts that exist.
std::string TraceLine();

}  // namespace playtest
