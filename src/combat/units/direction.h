#pragma once

#include <cstdint>

// A unit's facing. Moving right on screen is moving towards negative world x, so Right (-1) looks
// along -x and Left (1) along +x; code that places something in front multiplies by the value.
enum class DIRECTION : int32_t { Right = -1, Left = 1, Up = 2, Down = -2 };

// The facing as a sign for x offsets.
inline float Sign(DIRECTION dir) { return static_cast<float>(static_cast<int32_t>(dir)); }
