#pragma once

#include <memory>
#include <string>

#include "garage/reward_data.h"
#include "screens/reward/chest_data.h"

struct AccessoryData;
class Inventory;

// What one opened chest pays, as its card shows it.
struct ChestPrize {
  ERewardType type = ERewardType::None;  // None: the chest paid nothing
  int amount = 0;
  std::string title;                               // translation term of the card's title
  std::shared_ptr<const AccessoryData> accessory;  // set for an accessory win
  float bandStart = 0;                             // where the winning row's band starts
};

// The weighted draw of a chest's loot table, on the world's random source: r in [0, 100] against
// the running sum of the bands, a row winning when r is at most the sum so far. The last row takes an r
// that rounding left past the sum, so every draw pays what its card shows. An accessory row draws a
// locked accessory, its rarity picked by where r lies in the band, and falls back to the Coins or
// Gems row when none is left.
class ChestDraw {
 public:
  // Accessory thresholds from the start of the accessory band: below the first Common is tried
  // first, below the second Epic, above it Rare.
  static constexpr float woddenAccessoryProbability1 = 2, woddenAccessoryProbability2 = 2.7f;
  static constexpr float silverAccessoryProbability1 = 3, silverAccessoryProbability2 = 3.3f;
  static constexpr float goldenAccessoryProbability1 = 3, goldenAccessoryProbability2 = 6;

  // One prize from table, a chest of kind chest; a chest with no table (nullptr) or no rows pays nothing.
  // Accessories come from inventory; without one an accessory row falls back to coins or gems.
  static ChestPrize Draw(const UIChestData* table, EChestType chest, Inventory* inventory);
  // Takes the queue's head and pays prize in one credit; false, paying nothing, when the queue was empty.
  static bool Pay(const ChestPrize& prize);

 private:
  static ChestPrize Row(const UIRewardData& row, float bandStart);
  static ChestPrize Accessory(const UIChestData& table, EChestType chest, double r, float bandStart,
                              Inventory* inventory);
  static ChestPrize Fallback(const UIChestData& table);
};
