#include "screens/effects/countdown_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CountdownText, WritesHoursMinutesAndSecondsWithTheHourDigitsAsked) {
  using std::chrono::seconds;
  struct Case {
    long long wait;
    int hourDigits;
    const char* text;
  } const cases[] = {
      {7 * 3600 + 5 * 60 + 9, 2, "07:05:09"},  // the daily login
      {3 * 3600 + 5 * 60 + 9, 1, "3:05:09"},   // the mystery box
      {4 * 3600, 1, "4:00:00"},
      {30 * 3600 + 59, 2, "30:00:59"},  // a day and more still shows in hours
      {0, 2, "00:00:00"},
      {-5, 1, "0:00:00"},  // past zero reads as no wait
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownText(seconds(c.wait), c.hourDigits), c.text) << c.wait;
}

}  // namespace
