#pragma once

#include <string>

namespace playtest {

// value with exactly `decimals` digits after a '.', whatever the process's locale (for output that
// scripts read).
std::string FixedNumber(double value, int decimals);

}  // namespace playtest
