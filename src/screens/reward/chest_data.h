#pragma once

#include <string>
#include <vector>

#include "garage/reward_data.h"

namespace engine {
class DataReader;
}

// A chest kind; a queued box of kind WoddenMysteryBox, SilverMysteryBox or GoldenMysteryBox opens
// the chest of the same rank.
enum class EChestType { None = 0, Wodden = 1, Silver = 2, Golden = 3 };

// The chest a queued entry opens; None for an entry that is not a box.
EChestType ChestOf(ERewardType boxType);

// One row of a loot table: what it pays, its band on the scale 0 to 100, and its amounts.
struct UIRewardData {
  ERewardType rewardType = ERewardType::Coins;
  std::string rewardName;  // translation term of the card's title
  float probability = 0;
  int amountMin = 0;
  int amountMax = 0;  // never paid itself: amounts run from amountMin up to amountMax - 1

  ERewardType RewardType() const { return rewardType; }
  const std::string& RewardName() const { return rewardName; }
  float Probability() const { return probability; }
  int AmountMin() const { return amountMin; }
  int AmountMax() const { return amountMax; }
};

// The loot table of one chest kind. Its bands add up to 100 and its first two rows are the Coins
// and the Gems rows, which the accessory fallback draws from; both are checked when the table loads.
struct UIChestData {
  EChestType chestType = EChestType::None;
  std::vector<UIRewardData> rewardData;

  EChestType ChestType() const { return chestType; }
  const std::vector<UIRewardData>& RewardData() const { return rewardData; }
};

// The loot tables, asset "ChestData", one per chest kind.
struct ChestDataHandler {
  static constexpr const char* kAssetName = "ChestData";
  std::vector<UIChestData> chestData;

  // The table of a chest kind; nullptr when there is none.
  const UIChestData* TableOf(EChestType chest) const;
};

// Fills the loot tables from a data file's root object, refusing tables that break the rules above.
bool ReadChestData(engine::DataReader& reader, ChestDataHandler& chests);
