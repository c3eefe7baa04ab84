#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

// Reads an HTTP date in the one form servers must send, "Sun, 06 Nov 1994 08:49:37 GMT": English day and
// month names, two-digit day, four-digit year, 24-hour time, "GMT". The day name must fit the date.
// Anything else (the obsolete forms, other zones, extra spaces, impossible dates, leap seconds) gives
// nullopt.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

}  // namespace engine
