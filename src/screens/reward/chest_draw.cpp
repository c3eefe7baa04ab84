/*
 * Draws what a chest pays and credits it. Draw rolls once against the table's bands and passes the
 * winning row to Row, or to Accessory, which reuses the same roll to choose a rarity. When no
 * accessory can be had, Fallback rolls afresh between coins and gems. Drawing does not touch the
 * reward queue; that happens in Pay, which takes the finished prize.
 */
#include "screens/reward/chest_draw.h"

#include <array>

#include "core/catalogue/accessory_data.h"
#include "core/catalogue/inventory.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "garage/rewards/credit.h"

namespace {

using Getter = std::shared_ptr<const AccessoryData> (Inventory::*)();

struct Thresholds {
  float first, second;
};

Thresholds ThresholdsOf(EChestType chest) {
  switch (chest) {
    case EChestType::Silver:
      return {ChestDraw::silverAccessoryProbability1, ChestDraw::silverAccessoryProbability2};
    case EChestType::Golden:
      return {ChestDraw::goldenAccessoryProbability1, ChestDraw::goldenAccessoryProbability2};
    // Any kind other than Silver and Golden, None included, uses the wooden thresholds.
    default:
      return {ChestDraw::woddenAccessoryProbability1, ChestDraw::woddenAccessoryProbability2};
  }
}

// r in [0, upTo]: whole numbers below upTo plus a fraction.
double DrawScale(int upTo) {
  return static_cast<double>(engine::Random::Range(0, upTo)) + static_cast<double>(engine::Random::Value());
}

}  // namespace

ChestPrize ChestDraw::Row(const UIRewardData& row, float bandStart) {
  ChestPrize prize;
  prize.type = row.rewardType;
  prize.amount = engine::Random::Range(row.amountMin, row.amountMax);
  prize.title = row.rewardName;
  prize.bandStart = bandStart;
  return prize;
}

ChestPrize ChestDraw::Draw(const UIChestData* table, EChestType chest, Inventory* inventory) {
  if (!table || table->rewardData.empty()) {
    engine::Log::Warning(
        engine::Str("reward screen: chest ", static_cast<int>(chest), " has no loot table; it opens empty"));
    return {};
  }
  const double r = DrawScale(100);
  float sum = 0;
  const auto& rows = table->rewardData;
  std::size_t winner = rows.size() - 1;
  // With bands 50, 30 and 20 and r at 63.4, the sum 50 is too small and 80 is enough, so row 1
  // wins and its band starts at 50.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    sum += rows[i].probability;
    if (r <= static_cast<double>(sum)) {
      winner = i;
      break;
    }
  }
  float bandStart = 0;
  for (std::size_t i = 0; i < winner; ++i) bandStart += rows[i].probability;
  if (rows[winner].rewardType == ERewardType::Accessories)
    return Accessory(*table, chest, r, bandStart, inventory);
  return Row(rows[winner], bandStart);
}

ChestPrize ChestDraw::Accessory(const UIChestData& table, EChestType chest, double r, float bandStart,
                                Inventory* inventory) {
  if (inventory) {
    const Thresholds t = ThresholdsOf(chest);
    constexpr Getter common = &Inventory::GetRandomLockedCommonAccessory;
    constexpr Getter epic = &Inventory::GetRandomLockedEpicAccessory;
    constexpr Getter rare = &Inventory::GetRandomLockedRareAccessory;
    // For a golden chest whose band starts at 80, r up to 83 tries Common first, up to 86 Epic,
    // and beyond that Rare. The other two rarities follow in turn, so a locked accessory of any
    // rarity is found before coins or gems are paid.
    const std::array<Getter, 3> order = r <= bandStart + t.first    ? std::array{common, epic, rare}
                                        : r <= bandStart + t.second ? std::array{epic, rare, common}
                                                                    : std::array{rare, common, epic};
    for (Getter get : order)
      if (std::shared_ptr<const AccessoryData> won = (inventory->*get)()) {
        ChestPrize prize;
        prize.type = ERewardType::Accessories;
        prize.amount = 1;
        prize.title = "NEW ACCESSORY";
        prize.accessory = std::move(won);
        prize.bandStart = bandStart;
        return prize;
      }
  }
  // Reached without an inventory, or when all three getters came back empty.
  return Fallback(table);
}

// The table rules put the Coins row first and the Gems row second; a draw past the Coins band is gems.
ChestPrize ChestDraw::Fallback(const UIChestData& table) {
  const UIRewardData& coins = table.rewardData[0];
  const UIRewardData* gems = table.rewardData.size() > 1 ? &table.rewardData[1] : &coins;
  // The new roll covers only the two cash bands: with 60 for coins and 30 for gems it runs up to
  // 90, so 45 pays coins and 70 pays gems.
  const double r = DrawScale(static_cast<int>(coins.probability + gems->probability));
  if (r <= static_cast<double>(coins.probability)) return Row(coins, 0);
  return Row(*gems, coins.probability);
}

bool ChestDraw::Pay(const ChestPrize& prize) {
  ::Credit credit;
  // Taking the queue entry, the payment and the unlock are gathered in one credit, and Commit
  // settles them together.
  credit.TakeQueueHead().Pay(prize.type, prize.amount);
  if (prize.accessory) credit.Unlock(*prize.accessory);
  return credit.Commit();
}
