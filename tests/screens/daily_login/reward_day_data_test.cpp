/*
 * Feeds small JSON texts to `ReadDailyLoginDays` through `engine::LoadDataText` and checks which
 * ones load. The texts are glued together from string fragments, so a case differs from a good
 * file only in the rule it breaks. One accepted day is then read back to check its values.
 */
#include "screens/daily_login/reward_day_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/data_file.h"

namespace {

// `items` goes in as raw JSON, already comma-separated; an empty string gives an empty array,
// still well-formed.
std::string Day(const std::string& items) { return R"({"name": "Day 1", "myRewardData": [)" + items + "]}"; }
const std::string kCoins = R"({"rewardType": "Coins", "amount": 100, "myBoxSprite": "coin", "rewardName": "coins"})";
// Has no amount, yet the accepted cases use it: a box loads without one.
const std::string kBox = R"({"rewardType": "WoddenMysteryBox", "myBoxSprite": "box/wooden", "rewardName": "woodenBox"})";

TEST(DailyLoginDays, ReadsOneOrTwoItemsADayAndRefusesWhatTheStripCannotShowOrPay) {
  struct Case {
    const char* what;
    std::string days;
    bool ok;
  };
  std::string thirteen;
  // The comma precedes each day but the first, keeping the JSON well-formed so that the count is
  // what gets refused.
  for (int i = 0; i < 13; ++i) thirteen += (i ? "," : "") + Day(kCoins);
  const Case cases[] = {
      {"coins and a box", Day(kCoins + "," + kBox), true},
      {"no day", "", false},
      {"thirteen days, more than the strip can show", thirteen, false},
      {"a day without items", Day(""), false},
      {"three items", Day(kCoins + "," + kBox + "," + kBox), false},
      {"a weapon, which the claim cannot pay",
       Day(R"({"rewardType": "Weapon", "myBoxSprite": "x", "rewardName": "x"})"), false},
      {"no coins at all", Day(R"({"rewardType": "Coins", "amount": 0, "myBoxSprite": "coin", "rewardName": "c"})"),
       false},
  };
  for (const Case& c : cases) {
    const auto loaded = engine::LoadDataText(R"({"days": [)" + c.days + "]}", "daily_login.json", ReadDailyLoginDays);
    EXPECT_EQ(loaded.ok(), c.ok) << c.what;
    EXPECT_EQ(loaded.errors.empty(), c.ok) << c.what << ": a refusal says what is wrong";
  }
  const auto good = engine::LoadDataText(R"({"days": [)" + Day(kCoins + "," + kBox) + "]}", "daily_login.json",
                                         ReadDailyLoginDays);
  // Must stop the test on failure, as the lines below dereference `value`.
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(good.value->days[0].MyRewardData()[1].RewardType(), ERewardType::WoddenMysteryBox);
  EXPECT_EQ(good.value->days[0].MyRewardData()[0].Amount(), 100);
}

}  // namespace
