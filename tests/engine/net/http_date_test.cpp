/*
 * Checks ParseHttpDate from both sides: a table of valid dates with their seconds since 1970, and
 * a table of near misses that must give nullopt. The parser is held to one exact spelling, so most
 * of the bad texts differ from a good one in a single detail.
 */
#include "engine/net/http_date.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

using Clock = std::chrono::system_clock;

TEST(HttpDateTest, ReadsTheFixedFormAsUniversalTime) {
  struct Case {
    const char* text;
    // Needs 64 bits: the case in 2199 is 7258118399, beyond even an unsigned 32-bit number.
    std::int64_t secondsSinceEpoch;
  };
  // The start of 1970 gives 0, which has to stay distinct from an absent date. 2000 and 2028 are
  // leap years, the former by the 400-year rule.
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},  {"Thu, 01 Jan 2026 10:00:00 GMT", 1767261600},
      {"Tue, 29 Feb 2028 23:59:59 GMT", 1835481599}, {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Sat, 01 Jan 2000 00:00:00 GMT", 946684800},  {"Tue, 31 Dec 2199 23:59:59 GMT", 7258118399},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseHttpDate(c.text), Clock::time_point(std::chrono::seconds(c.secondsSinceEpoch))) << c.text;
}

TEST(HttpDateTest, AnythingButTheFixedFormIsAbsent) {
  // "GMTX" and "+6" keep the proper length of 29, so a length check alone would miss them. 30 Feb
  // 2024 would roll over to 1 March, which is a Friday, so the day name cannot give it away.
  const char* const texts[] = {
      "",
      "Sunday, 06-Nov-94 08:49:37 GMT",  // obsolete RFC 850 form
      "Sun Nov  6 08:49:37 1994",        // obsolete asctime form
      "Mon, 06 Nov 1994 08:49:37 GMT",   // the day name does not fit the date
      "sun, 06 nov 1994 08:49:37 GMT",   // names are case-sensitive
      "Sun, 06 Nov 1994 08:49:37 UTC",
      "Sun, 06 Nov 1994 08:49:37 +0000",
      "Sun, 6 Nov 1994 08:49:37 GMT",
      "Sun, 06 Nov 1994 08:49:37 GMT ",
      " Sun, 06 Nov 1994 08:49:37 GMT",
      "Sun,  06 Nov 1994 08:49:37 GMT",
      "Sun, 06 Nov 1994 08:49:37GMTX",
      "Sun, +6 Nov 1994 08:49:37 GMT",
      "Sun, 06 Nov 1994 8:49:37 GMT",
      "Fri, 30 Feb 2024 10:00:00 GMT",  // no such day
      "Sun, 29 Feb 2027 10:00:00 GMT",  // not a leap year
      "Mon, 00 Jan 2024 10:00:00 GMT",
      "Mon, 01 Jan 2024 24:00:00 GMT",
      "Mon, 01 Jan 2024 23:60:00 GMT",
      "Mon, 01 Jan 2024 23:59:60 GMT",  // leap seconds cannot be held
      "Sun, 06 Xyz 1994 08:49:37 GMT",
      "Sun, 06 Nov 1994 08-49-37 GMT",
      "Fri, 31 Dec 9999 23:59:59 GMT",  // past what the clock holds
      "Mon, 01 Jan 1500 00:00:00 GMT",
  };
  for (const char* text : texts) EXPECT_EQ(ParseHttpDate(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace engine
