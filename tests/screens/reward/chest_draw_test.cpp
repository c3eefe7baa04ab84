/*
 * Checks the two halves of opening a chest, the draw that picks a prize from a loot table and the
 * payment that credits it and takes the box off the queue, together with the load rules the draw
 * depends on. Scripted random numbers pin the edges of the probability bands, and a long run then
 * compares frequencies and balances with the tables. Payment needs a box in the queue, so each
 * test that pays commits one first. The last test feeds table texts to the loader and expects the
 * broken ones to be refused with a matching message.
 */
#include "screens/reward/chest_draw.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "content/content.h"
#include "core/catalogue/accessory_data.h"
#include "core/saves/game_constants.h"
#include "engine/core/data_file.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "garage/rewards/credit.h"
#include "support/scripted_random.h"
#include "support/test_world.h"

namespace {

using GC = GameConstants;
using testing_support::ScriptedRandom;
using testing_support::TestWorld;

UIChestData Table(std::initializer_list<UIRewardData> rows) { return {EChestType::Wodden, rows}; }

// The probabilities are band widths that add up to 100, which puts the upper ends at 50, 70, 82,
// 94 and 100. The last two numbers of a row are the smallest amount and an exclusive upper bound,
// so coins pay 50 to 150; where both are equal, as for the accessory, that amount is paid.
const UIChestData kWooden = Table({{ERewardType::Coins, "reward/coins", 50, 50, 151},
                                   {ERewardType::Gems, "reward/gems", 20, 2, 6},
                                   {ERewardType::RageMeter, "reward/rage", 12, 1, 3},
                                   {ERewardType::Weapon, "reward/weapon", 12, 5, 10},
                                   {ERewardType::Accessories, "reward/accessory", 6, 1, 1}});

// r = whole + fraction, each case naming the row it must land in.
TEST(ChestDrawTest, TheBandsUpperEndBelongsToItsRowAndRoundingNeverLeavesAGap) {
  // 32.6 + 59.8 + 7.6 adds up to 99.9999924 in single precision.
  const UIChestData rounded = Table({{ERewardType::Coins, "c", 32.6f, 1, 2},
                                     {ERewardType::Gems, "g", 59.8f, 1, 2},
                                     {ERewardType::RageMeter, "r", 7.6f, 1, 2}});
  // For kWooden, 49 + 1.0 is exactly 50 and still coins, while 50.01 is already gems; 81.5 lies in
  // the 70 to 82 band and 93.9 in the 82 to 94 band. For the rounded table, 99 + 1.0 = 100 lies
  // just above the summed bands, and the last row must still win it.
  struct Case {
    const UIChestData* table;
    int whole;
    float fraction;
    ERewardType wins;
    int amount;  // the winning row's smallest amount, as the amount draw is scripted
  } cases[] = {
      {&kWooden, 49, 1.0f, ERewardType::Coins, 50}, {&kWooden, 50, 0.0f, ERewardType::Coins, 50},
      {&kWooden, 50, 0.01f, ERewardType::Gems, 2},  {&kWooden, 81, 0.5f, ERewardType::RageMeter, 1},
      {&kWooden, 93, 0.9f, ERewardType::Weapon, 5}, {&rounded, 99, 1.0f, ERewardType::RageMeter, 1},
      {&rounded, 32, 0.5f, ERewardType::Coins, 1},
  };
  for (const Case& c : cases) {
    TestWorld t;
    // The scripted order matters: the first whole number picks the row together with the fraction,
    // and the second is the amount. The world takes ownership of the source in the next statement.
    auto* random = new ScriptedRandom({c.whole, c.amount}, {c.fraction});
    t.world().SetRandom(std::unique_ptr<engine::RandomSource>(random));
    const ChestPrize prize = ChestDraw::Draw(c.table, EChestType::Wodden, nullptr);
    EXPECT_EQ(prize.type, c.wins) << "r = " << c.whole << " + " << c.fraction;
  }
}

// Ten thousand chests of each shipped kind, drawn and paid as the reward screen does, with every
// accessory already owned: each row comes up within a point of its band, the accessory band is paid
// as coins or gems in the coins-to-gems ratio, amounts stay within their bounds, and the balances
// grow by exactly what the cards showed.
TEST(ChestDrawTest, TenThousandDrawsFollowTheBandsAndEveryOneIsPaid) {
  TestWorld t(42);
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  auto chests = engine::Assets::Load<ChestDataHandler>(ChestDataHandler::kAssetName);
  ASSERT_TRUE(chests);
  constexpr int kDraws = 10000;
  for (const UIChestData& table : chests->chestData) {
    SCOPED_TRACE(static_cast<int>(table.chestType));
    std::map<ERewardType, float> expected;
    float accessoryBand = 0;
    // The conditional yields the variable to add to, so the accessory band is summed apart and
    // gets no entry of its own in expected.
    for (const UIRewardData& row : table.rewardData)
      (row.rewardType == ERewardType::Accessories ? accessoryBand : expected[row.rewardType]) +=
          row.probability;
    // Shares the accessory band out by the coins and gems bands. With kWooden's numbers, coins
    // would gain 6 * 50 / 70 = 4.29 and gems 6 * 20 / 70 = 1.71, making 54.29 and 21.71. The
    // indexes below rely on Coins being row 0 and Gems row 1.
    const float cash = expected[ERewardType::Coins] + expected[ERewardType::Gems];
    expected[ERewardType::Coins] += accessoryBand * table.rewardData[0].probability / cash;
    expected[ERewardType::Gems] += accessoryBand * table.rewardData[1].probability / cash;

    std::map<ERewardType, int> count;
    std::map<ERewardType, long long> shown;
    std::map<ERewardType, int> before;
    // Balances carry over from one chest kind to the next, so each kind is measured from its own
    // starting point.
    for (const auto& [type, band] : expected) before[type] = Credit::BalanceOf(type)->Get();
    for (int i = 0; i < kDraws; ++i) {
      // Each payment uses up one box, so one is queued for every draw. It is a golden box for all
      // tables, as the table handed to Draw decides the prize.
      ASSERT_TRUE(Credit().Queue(RewardData(ERewardType::GoldenMysteryBox, 0)).Commit());
      const ChestPrize prize = ChestDraw::Draw(&table, table.chestType, nullptr);
      ASSERT_TRUE(ChestDraw::Pay(prize));
      ++count[prize.type];
      shown[prize.type] += prize.amount;
      for (const UIRewardData& row : table.rewardData) {
        if (row.rewardType != prize.type) continue;
        ASSERT_GE(prize.amount, row.amountMin);
        // The upper bound is exclusive unless both bounds are equal, in which case that single
        // amount is allowed.
        ASSERT_TRUE(prize.amount < row.amountMax || row.amountMin == row.amountMax) << prize.amount;
      }
    }
    for (const auto& [type, band] : expected) {
      // One point is 100 of the 10,000 draws.
      EXPECT_NEAR(100.0 * count[type] / kDraws, band, 1.0) << "kind " << static_cast<int>(type);
      EXPECT_EQ(Credit::BalanceOf(type)->Get(), before[type] + shown[type])
          << "kind " << static_cast<int>(type);
    }
    EXPECT_EQ(count[ERewardType::None], 0) << "every chest pays something";
    EXPECT_TRUE(GC::RewardData.Empty());
  }
}

TEST(ChestDrawTest, AWonAccessoryIsSavedAtOnceWithTheBoxLeavingTheQueue) {
  TestWorld t;
  ASSERT_TRUE(Credit().Queue(RewardData(ERewardType::SilverMysteryBox, 0)).Commit());
  auto cap = std::make_shared<AccessoryData>();
  cap->accessoryName = "Cap";
  cap->accessoryPrefab = "Cap01";
  ChestPrize prize;
  prize.type = ERewardType::Accessories;
  prize.accessory = cap;
  ASSERT_TRUE(ChestDraw::Pay(prize));
  // Drops whatever Pay had not yet committed, so the checks below hold only if the unlock and the
  // shorter queue were both saved by then.
  t.store().SimulateCrash();
  EXPECT_TRUE(cap->AccessoryUnlocked());
  EXPECT_TRUE(GC::RewardData.Empty());
}

TEST(ChestDrawTest, AChestKindWithoutATableIsEmptyAndStillLeavesTheQueue) {
  TestWorld t;
  ASSERT_TRUE(Credit().Queue(RewardData(ERewardType::GoldenMysteryBox, 0)).Commit());
  const ChestPrize prize = ChestDraw::Draw(nullptr, EChestType::Golden, nullptr);
  EXPECT_EQ(prize.type, ERewardType::None);
  // An empty prize still counts as paid, because the box was there to be taken; without that it
  // would stay at the head of the queue.
  EXPECT_TRUE(ChestDraw::Pay(prize));
  EXPECT_TRUE(GC::RewardData.Empty());
  // The coins a fresh world starts with, unchanged by the empty chest.
  EXPECT_EQ(GC::coins.Get(), 25);
  EXPECT_TRUE(t.log().Contains("no loot table"));
  EXPECT_FALSE(ChestDraw::Pay(prize)) << "nothing is paid without a box in the queue";
}

// Loot tables are refused at load when a draw could show what it does not pay.
TEST(ChestDataTest, TablesThatBreakTheDrawsRulesAreRefusedAtLoad) {
  // Builds one row as JSON text. The default bounds 1 and 2 are valid, so a case passes its own
  // only when the bounds are what it tests.
  auto row = [](const char* type, float p, int lo = 1, int hi = 2) {
    return std::string("{\"rewardType\": \"") + type +
           "\", \"rewardName\": \"n\", \"probability\": " + std::to_string(p) +
           ", \"amountMin\": " + std::to_string(lo) + ", \"amountMax\": " + std::to_string(hi) + "}";
  };
  auto file = [](const std::string& tables) { return "{\"chestData\": [" + tables + "]}"; };
  auto table = [](const char* kind, const std::string& rows) {
    return std::string("{\"chestType\": \"") + kind + "\", \"rewardData\": [" + rows + "]}";
  };
  const std::string good =
      table("Wodden", row("Coins", 60) + "," + row("Gems", 30) + "," + row("Accessories", 10));
  // Each refused text breaks a single rule: 60 + 30 makes only 90, Gems stands before Coins, the
  // same chest kind appears twice, or the maximum 4 is below the minimum 5. The first text, with
  // 60 + 30 + 10 = 100, shows that the helpers build a table that loads.
  struct Case {
    std::string text;
    const char* problem;  // nullptr: loads
  } cases[] = {
      {file(good), nullptr},
      {file(table("Wodden", row("Coins", 60) + "," + row("Gems", 30))), "add up to 90"},
      {file(table("Wodden", row("Gems", 30) + "," + row("Coins", 70))), "must start with the Coins row"},
      {file(good + "," + good), "a second table"},
      {file(table("Wodden", row("Coins", 70) + "," + row("Gems", 30, 5, 4))), "below amountMin"},
  };
  for (const Case& c : cases) {
    auto loaded = engine::LoadDataText(c.text, "chests.json", ReadChestData);
    EXPECT_EQ(loaded.ok(), c.problem == nullptr) << c.text;
    if (!c.problem) continue;
    bool said = false;
    // The expected words may stand in any of the reported errors, so the order and full wording of
    // the messages are left open.
    for (const std::string& e : loaded.errors) said = said || e.find(c.problem) != std::string::npos;
    EXPECT_TRUE(said) << c.problem << " in " << (loaded.errors.empty() ? "" : loaded.errors[0]);
  }
}

}  // namespace
