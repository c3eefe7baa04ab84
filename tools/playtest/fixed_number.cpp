/*
 * Turns a double into text, or into a word when it is not finite or too long.
 */
#include "playtest/fixed_number.h"

#include <charconv>
#include <cmath>

namespace playtest {

std::string FixedNumber(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  // 1e100 takes 101 digits before the point, more than text holds.
  if (result.ec != std::errc()) return "overflow";
  return std::string(text, result.ptr);
}

}  // namespace playtest
