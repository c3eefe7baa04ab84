#pragma once

#include <string>
#include <vector>

#include "garage/reward_data.h"

namespace engine {
class DataReader;
}

// One day of the daily-login strip: its label and its items, the first being the day's main reward.
struct RewardDayData {
  std::string name = "Day xx";
  std::vector<RewardData> myRewardData;

  const std::string& Name() const { return name; }
  const std::vector<RewardData>& MyRewardData() const { return myRewardData; }
};

// The daily-login strip asset "DailyLoginDays": the days of the cycle in order.
struct DailyLoginDays {
  static constexpr const char* kAssetName = "DailyLoginDays";
  // The strip shows seven days, then moves once to show the days after the seventh: at most this many.
  static constexpr int kMaxDays = 12;
  std::vector<RewardDayData> days;
};

// Fills the strip from a data file's root object: 1 to kMaxDays days of one or two items each.
bool ReadDailyLoginDays(engine::DataReader& reader, DailyLoginDays& strip);
