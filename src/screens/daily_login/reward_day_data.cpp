/*
 * Reads the daily-login strip through nested readers: the root reads the days, each day its items,
 * and each item its fields. Every level ends with Finish, and its result, not the contents of the
 * strip, tells whether the data is usable.
 */
#include "screens/daily_login/reward_day_data.h"

#include <string>
#include <utility>

#include "engine/core/data_reader.h"

namespace {

// The items a day can hold: what the claim pays at once and the boxes it queues.
constexpr engine::EnumName<ERewardType> kDayItemTypes[] = {
    {"Coins", ERewardType::Coins},
    {"Gems", ERewardType::Gems},
    {"RageMeter", ERewardType::RageMeter},
    {"WoddenMysteryBox", ERewardType::WoddenMysteryBox},
    {"SilverMysteryBox", ERewardType::SilverMysteryBox},
    {"GoldenMysteryBox", ERewardType::GoldenMysteryBox},
};

bool ReadItem(engine::DataReader& r, RewardData& item) {
  ERewardType type = ERewardType::None;
  // An item that leaves out its amount counts as 1.
  int amount = 1;
  std::string boxSprite, currencySprite, rewardName;
  r.Enum("rewardType", type, kDayItemTypes, engine::Presence::Required);
  r.Optional("amount", amount, 1, 1000000);
  r.Text("myBoxSprite", boxSprite);
  r.Text("myCurrencySprite", currencySprite, engine::Presence::Optional);
  r.Text("rewardName", rewardName);
  item = RewardData(type, amount, std::move(boxSprite), std::move(currencySprite), std::move(rewardName));
  return r.Finish();
}

bool ReadDay(engine::DataReader& r, RewardDayData& day) {
  r.Text("name", day.name);
  // The count is checked only after the array was read, so a failed read does not also raise a
  // misleading count error.
  if (r.Array("myRewardData", day.myRewardData, ReadItem, engine::Presence::Required) &&
      (day.myRewardData.empty() || day.myRewardData.size() > 2))
    r.Error("myRewardData", "needs one or two items");
  return r.Finish();
}

}  // namespace

bool ReadDailyLoginDays(engine::DataReader& reader, DailyLoginDays& strip) {
  // Same order as in ReadDay: an empty list or one of 13 days is reported here, once the array
  // itself has been read.
  if (reader.Array("days", strip.days, ReadDay, engine::Presence::Required) &&
      (strip.days.empty() || strip.days.size() > static_cast<size_t>(DailyLoginDays::kMaxDays)))
    reader.Error("days", "needs 1 to " + std::to_string(DailyLoginDays::kMaxDays) + " days");
  return reader.Finish();
}
