/*
 * Checks the conversion between system clock time points and UTC text, in both directions,
 * together with an addition that stops at the clock's limits. Expected instants are built from
 * whole seconds since the epoch, so the tables hold plain numbers beside their text. Formatting
 * gives one fixed form in whole seconds, while parsing also takes a fraction and a +00:00 offset
 * and answers nullopt for the other shapes tried here.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// Relies on system_clock counting from 1970-01-01 UTC; negative values give instants before it.
Clock::time_point FromSeconds(std::int64_t seconds) {
  return Clock::time_point(std::chrono::seconds(seconds));
}

TEST(DateTimeTest, FormatsAndParsesKnownInstants) {
  struct Case {
    std::int64_t secondsSinceEpoch;
    const char* text;
  };
  // Rows sit on calendar edges: 2000 has a February 29, while in 2100 the day after February 28 is
  // March 1, and -1 falls in the last second of 1969.
  const Case cases[] = {
      {0, "1970-01-01T00:00:00Z"},           {1798280100, "2026-12-26T10:15:00Z"},
      {951782400, "2000-02-29T00:00:00Z"},   {1709251199, "2024-02-29T23:59:59Z"},
      {4107542400, "2100-03-01T00:00:00Z"},  {-1, "1969-12-31T23:59:59Z"},
      {-2208988800, "1900-01-01T00:00:00Z"}, {7258118399, "2199-12-31T23:59:59Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUtcDateTime(FromSeconds(c.secondsSinceEpoch)), c.text);
    EXPECT_EQ(ParseUtcDateTime(c.text), FromSeconds(c.secondsSinceEpoch)) << c.text;
  }
}

TEST(DateTimeTest, SaturatingAddHoldsAtTheClocksEnds) {
  const Clock::time_point last = Clock::time_point::max();
  const Clock::time_point first = Clock::time_point::min();
  EXPECT_EQ(SaturatingAdd(FromSeconds(100), 4h), FromSeconds(100 + 4 * 3600));
  EXPECT_EQ(SaturatingAdd(FromSeconds(100), -100s), FromSeconds(0));
  // The plain sum would lie three hours past the largest time point and overflow the tick count,
  // so the result must stop at that end.
  EXPECT_EQ(SaturatingAdd(last - 1h, 4h), last);
  EXPECT_EQ(SaturatingAdd(first + 1h, -4h), first);
  EXPECT_EQ(SaturatingAdd(last, -1h), last - 1h);
}

TEST(DateTimeTest, FormatDropsFractionsOfASecond) {
  EXPECT_EQ(FormatUtcDateTime(FromSeconds(1798280100) + 999ms), "2026-12-26T10:15:00Z");
  // Fractions are dropped towards the past, not towards zero: -1 ms belongs to second -1, and
  // cutting towards zero would give 1970-01-01T00:00:00Z.
  EXPECT_EQ(FormatUtcDateTime(FromSeconds(0) - 1ms), "1969-12-31T23:59:59Z");
}

TEST(DateTimeTest, ParseAcceptsFractionsAndAnExplicitZeroOffset) {
  const Clock::time_point base = FromSeconds(1798280100);
  struct Case {
    const char* text;
    Clock::time_point expected;
  };
  // The last row compiles only where the clock ticks in nanoseconds or finer, as base + 1ns would
  // otherwise not convert to Clock::time_point.
  const Case cases[] = {
      {"2026-12-26T10:15:00+00:00", base},
      {"2026-12-26T10:15:00.5Z", base + 500ms},
      {"2026-12-26T10:15:00.250+00:00", base + 250ms},
      {"2026-12-26T10:15:00.000000001Z", base + 1ns},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseUtcDateTime(c.text), c.expected) << c.text;
}

TEST(DateTimeTest, ParseRejectsAnythingButTheFixedForm) {
  // Some rows have the right shape but no valid date: 2026 is not a leap year, nor is 1900, which
  // divides by 100 but not by 400. Year 9999 is a real date beyond the reach of a 64-bit
  // nanosecond count, which ends in 2262.
  const char* rejected[] = {
      "",
      "garbage",
      "12/26/2026 10:15:00 AM",
      "26.12.2026 10:15:00",
      "2026-12-26",
      "2026-12-26T10:15:00",
      "2026-12-26 10:15:00Z",
      "2026-12-26t10:15:00z",
      "2026-12-26T10:15Z",
      "2026-12-26T10:15:00Z ",
      " 2026-12-26T10:15:00Z",
      "2026-12-26T10:15:00Zjunk",
      "2026-12-26T10:15:00+01:00",
      "2026-12-26T10:15:00-00:00",
      "2026-12-26T10:15:00.Z",
      "2026-12-26T10:15:00.5",
      "2026-1-26T10:15:00Z",
      "+2026-12-26T10:15:00Z",
      "2026-00-10T00:00:00Z",
      "2026-13-01T00:00:00Z",
      "2026-12-00T00:00:00Z",
      "2026-12-32T00:00:00Z",
      "2026-04-31T00:00:00Z",
      "2026-02-29T00:00:00Z",
      "1900-02-29T00:00:00Z",
      "2026-12-26T24:00:00Z",
      "2026-12-26T10:60:00Z",
      "2026-12-26T10:15:60Z",
      "2026-12-26T1a:15:00Z",
      "9999-12-31T23:59:59Z",
  };
  for (const char* text : rejected) EXPECT_EQ(ParseUtcDateTime(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace engine
