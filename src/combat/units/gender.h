#pragma once

#include <cstdint>

// Picks a fighter's hurt and crate sounds.
enum class Gender : int32_t { MALE = 0, FEMALE = 1 };
