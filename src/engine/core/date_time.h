#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// ISO 8601 UTC text of the instant in whole seconds (rounded down), e.g. "2026-12-26T10:15:00Z".
std::string FormatUtcDateTime(std::chrono::system_clock::time_point time);

// Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of a second and a "Z" or "+00:00" ending.
// Anything else, including an impossible date or an instant the clock cannot hold, gives nullopt.
std::optional<std::chrono::system_clock::time_point> ParseUtcDateTime(std::string_view text);

// time + offset, held at the clock's first or last instant when the sum would not fit it.
std::chrono::system_clock::time_point SaturatingAdd(std::chrono::system_clock::time_point time,
                                                    std::chrono::system_clock::duration offset);

}  // namespace engine
