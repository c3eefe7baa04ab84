#pragma once

#include <string>

class RewardData;

// How the daily login words a day's items, in the current language.
struct DailyLoginTexts {
  // The amount of a coin or gem item, "x" and the count of a rage boost, empty for a box.
  static std::string ItemAmount(const RewardData& item);
  // The translated name of a non-currency item ("dailyLogin/" + its name), empty for coins and gems.
  static std::string ItemName(const RewardData& item);
  // The day's label with "Day" replaced by the translation of "dailyLogin/day".
  static std::string DayLabel(const std::string& dayName);
};
