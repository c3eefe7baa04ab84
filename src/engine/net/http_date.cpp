#include "engine/net/http_date.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// "Sun, 06 Nov 1994 08:49:37 GMT" with every fixed character in place.
constexpr std::string_view kShape = "Ddd, 00 Mmm 0000 00:00:00 GMT";

std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

template <std::size_t N>
std::optional<unsigned> NameIndex(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<unsigned>(i);
  return std::nullopt;
}

bool FixedCharactersMatch(std::string_view text) {
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char expected = kShape[i];
    const bool placeholder =
        expected == '0' || expected == 'D' || expected == 'd' || expected == 'M' || expected == 'm';
    if (!placeholder && text[i] != expected) return false;
  }
  return true;
}

}  // namespace

std::optional<system_clock::time_point> ParseHttpDate(std::string_view text) {
  if (text.size() != kShape.size() || !FixedCharactersMatch(text)) return std::nullopt;
  const std::optional<unsigned> weekdayIndex = NameIndex(kDayNames, text.substr(0, 3));
  const std::optional<unsigned> monthIndex = NameIndex(kMonthNames, text.substr(8, 3));
  const std::optional<int> dayNumber = Digits(text, 5, 2);
  const std::optional<int> yearNumber = Digits(text, 12, 4);
  const std::optional<int> hour = Digits(text, 17, 2);
  const std::optional<int> minute = Digits(text, 20, 2);
  const std::optional<int> second = Digits(text, 23, 2);
  if (!weekdayIndex || !monthIndex || !dayNumber || !yearNumber || !hour || !minute || !second)
    return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const year_month_day date{year{*yearNumber}, month{*monthIndex + 1},
                            day{static_cast<unsigned>(*dayNumber)}};
  if (!date.ok()) return std::nullopt;
  const sys_days midnight{date};
  if (weekday{midnight}.c_encoding() != *weekdayIndex) return std::nullopt;
  const sys_seconds instant = midnight + hours{*hour} + minutes{*minute} + seconds{*second};
  // The clock counts in units far finer than seconds, so years far from now do not fit it.
  if (instant > floor<seconds>(system_clock::time_point::max()) ||
      instant < ceil<seconds>(system_clock::time_point::min()))
    return std::nullopt;
  return time_point_cast<system_clock::duration>(instant);
}

}  // namespace engine
