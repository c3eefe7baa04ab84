/*
 * Converts between system_clock instants and ISO 8601 UTC text with integer arithmetic, without
 * locale or time zone data. Both directions meet at a count of days since 1970-01-01: formatting
 * splits an instant into days and seconds of the day, parsing builds the same count from checked
 * fields. The parsing steps must keep their order, since later ones rely on the length and ranges
 * checked earlier. SaturatingAdd stands apart and guards clock arithmetic against overflow.
 */
#include "engine/core/date_time.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

using Clock = std::chrono::system_clock;

constexpr std::int64_t kSecondsPerDay = 86400;

struct CivilDate {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};

constexpr bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int DaysInMonth(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Floor division, so that instants before 1970 fall on the right day.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // Integer division rounds toward zero, so one is taken off when the signs differ and a remainder
  // is left: FloorDiv(-1, 86400) is -1, not 0.
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days since 1970-01-01 in the proleptic Gregorian calendar, counted in 400-year eras starting in March.
constexpr std::int64_t DaysFromCivil(CivilDate date) {
  // The year is taken to start in March, so the leap day falls at its end and shifts no later
  // month. 1970-01-01 counts as day 306 of year 1969: 4 * 146097 + 135080 - 719468 = 0.
  const std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  // With m counted from March, (153 * m + 2) / 5 is the number of days before that month: 0, 31
  // and 61 for March, April and May.
  const std::int64_t dayOfYear =
      (153 * (date.month > 2 ? date.month - 3 : date.month + 9) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days so that dividing by 365 gives the year. The last term matters on the
  // era's final day: 146096 gives 145999 / 365 = 399, where 146000 would give 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

static_assert(DaysFromCivil({1970, 1, 1}) == 0);
static_assert(DaysFromCivil({2000, 3, 1}) == 11017);
static_assert(CivilFromDays(-1).year == 1969 && CivilFromDays(-1).month == 12 && CivilFromDays(-1).day == 31);

// Reads exactly count decimal digits at text[pos]; no sign, no spaces, no locale.
std::optional<int> ReadDigits(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

struct DateTimeFields {
  CivilDate date;
  int hour, minute, second;
  std::int64_t nanoseconds;
};

// Reads "YYYY-MM-DDTHH:MM:SS"; fields are checked for range by the caller.
std::optional<DateTimeFields> ReadFields(std::string_view text) {
  // The length test comes first because the others index into the text; ParseUtcDateTime also
  // relies on it for its substr(19).
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
  const auto hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2),
             second = ReadDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  return DateTimeFields{{*year, *month, *day}, *hour, *minute, *second, 0};
}

// Reads the optional fraction and the UTC ending that follow the seconds; false on anything else.
bool ReadFractionAndZone(std::string_view rest, std::int64_t& nanoseconds) {
  nanoseconds = 0;
  if (!rest.empty() && rest.front() == '.') {
    // digits is both index and count, starting past the dot. ".25Z" gives 2 * 100000000 + 5 *
    // 10000000 = 250000000. From the tenth digit on scale is 0, so extra digits are accepted but
    // add nothing.
    std::size_t digits = 1;
    std::int64_t scale = 100000000;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
      nanoseconds += (rest[digits] - '0') * scale;
      scale /= 10;
      ++digits;
    }
    if (digits == 1) return false;
    rest.remove_prefix(digits);
  }
  return rest == "Z" || rest == "+00:00";
}

bool FieldsInRange(const DateTimeFields& f) {
  // The month is tested before DaysInMonth uses it as a table index. The time fields need no lower
  // bound because ReadDigits yields no negative number. A second of 60 is refused, so leap seconds
  // cannot be read.
  return f.date.month >= 1 && f.date.month <= 12 && f.date.day >= 1 &&
         f.date.day <= DaysInMonth(f.date.year, f.date.month) && f.hour <= 23 && f.minute <= 59 &&
         f.second <= 59;
}

}  // namespace

std::string FormatUtcDateTime(Clock::time_point time) {
  // Rounds down rather than toward zero: half a second before 1970 becomes -1, which is day -1 and
  // second 86399, or 1969-12-31T23:59:59Z.
  const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(date.year),
                date.month, date.day, static_cast<int>(secondOfDay / 3600),
                static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60));
  return text;
}

std::optional<Clock::time_point> ParseUtcDateTime(std::string_view text) {
  auto fields = ReadFields(text);
  if (!fields || !FieldsInRange(*fields)) return std::nullopt;
  if (!ReadFractionAndZone(text.substr(19), fields->nanoseconds)) return std::nullopt;

  const std::int64_t seconds = DaysFromCivil(fields->date) * kSecondsPerDay + fields->hour * 3600 +
                               fields->minute * 60 + fields->second;
  using Seconds = std::chrono::duration<std::int64_t>;
  const auto earliest = std::chrono::ceil<Seconds>(Clock::time_point::min().time_since_epoch()).count();
  const auto latest = std::chrono::floor<Seconds>(Clock::time_point::max().time_since_epoch()).count();
  // The clock's last whole second is refused as well, so the fraction added below cannot pass the
  // clock's maximum.
  if (seconds < earliest || seconds >= latest) return std::nullopt;
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(Seconds(seconds)) +
      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(fields->nanoseconds)));
}

Clock::time_point SaturatingAdd(Clock::time_point time, Clock::duration offset) {
  const Clock::duration::rep base = time.time_since_epoch().count();
  Clock::duration::rep sum = 0;
  // Overflow needs both operands to have the same sign, so the sign of offset tells which end was
  // passed.
  if (__builtin_add_overflow(base, offset.count(), &sum))
    return offset.count() > 0 ? Clock::time_point::max() : Clock::time_point::min();
  return Clock::time_point{Clock::duration{sum}};
}

}  // namespace engine
