#pragma once

#include <cstdint>

// How an enemy spaces itself from its target.
enum class ENEMYTACTIC : int32_t {
  ENGAGE = 0,
  KEEPCLOSEDISTANCE = 1,
  KEEPMEDIUMDISTANCE = 2,
  KEEPFARDISTANCE = 3,
  STANDSTILL = 4,
};

// The distance band an enemy's target lies in.
enum class RANGE : int32_t { ATTACKRANGE = 0, CLOSERANGE = 1, MIDRANGE = 2, FARRANGE = 3 };
