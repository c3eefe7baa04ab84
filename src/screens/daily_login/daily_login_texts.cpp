/*
 * Turns reward items and day names into display text, with IsCurrency splitting the items: coins
 * and gems show an amount and no name, the rest a name.
 */
#include "screens/daily_login/daily_login_texts.h"

#include "garage/reward_data.h"
#include "screens/language/localization_dont_destroy.h"

namespace {
bool IsCurrency(const RewardData& item) {
  return item.RewardType() == ERewardType::Coins || item.RewardType() == ERewardType::Gems;
}
}  // namespace

std::string DailyLoginTexts::ItemAmount(const RewardData& item) {
  if (IsCurrency(item)) return std::to_string(item.Amount());
  if (item.RewardType() == ERewardType::RageMeter) return "x" + std::to_string(item.Amount());
  return "";
}

std::string DailyLoginTexts::ItemName(const RewardData& item) {
  if (IsCurrency(item)) return "";
  return LocalizationDontDestroy::Translate("dailyLogin/" + item.RewardName());
}

std::string DailyLoginTexts::DayLabel(const std::string& dayName) {
  std::string label = dayName;
  const std::string::size_type at = label.find("Day");
  // Replaces the three letters of the first "Day" only, so "Day 3" keeps its " 3"; a name without
  // it comes back unchanged.
  if (at != std::string::npos) label.replace(at, 3, LocalizationDontDestroy::Translate("dailyLogin/day"));
  return label;
}
