/*
 * Formats a wait as clock text without splitting off days: 3725 seconds with two hour digits give
 * "01:02:05".
 */
#include "screens/effects/countdown_text.h"

#include <cstdio>

std::string CountdownText(std::chrono::seconds wait, int hourDigits) {
  const long long total = wait.count() < 0 ? 0 : wait.count();
  char text[48];
  std::snprintf(text, sizeof text, "%0*lld:%02lld:%02lld", hourDigits, total / 3600, total / 60 % 60, total % 60);
  return text;
}
