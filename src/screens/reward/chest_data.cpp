/*
 * Reads the chest loot tables from a data file and checks them on the way in, so the draw can rely
 * on their shape. ReadChestData reads tables through ReadTable, which reads its rows through
 * ReadRow, and each level reports broken rules to the reader before returning the result of
 * Finish. At run time ChestOf and TableOf lead from a queued box to its table.
 */
#include "screens/reward/chest_data.h"

#include <cmath>
#include <set>

#include "engine/core/data_reader.h"
#include "engine/core/log.h"

namespace {

// Sums of decimal bands in single precision miss 100 by a few millionths.
constexpr double kSumTolerance = 0.001;

bool ReadRow(engine::DataReader& r, UIRewardData& row) {
  r.Enum("rewardType", row.rewardType,
         {{"Coins", ERewardType::Coins},
          {"Gems", ERewardType::Gems},
          {"RageMeter", ERewardType::RageMeter},
          {"Weapon", ERewardType::Weapon},
          {"Accessories", ERewardType::Accessories}},
         engine::Presence::Required);
  r.Text("rewardName", row.rewardName);
  r.Required("probability", row.probability, 0.0f, 100.0f);
  r.Required("amountMin", row.amountMin, 0, 1000000);
  r.Required("amountMax", row.amountMax, 0, 1000000);
  if (row.amountMax < row.amountMin) r.Error("amountMax", "is below amountMin");
  return r.Finish();
}

bool ReadTable(engine::DataReader& r, UIChestData& table) {
  r.Enum("chestType", table.chestType,
         {{"Wodden", EChestType::Wodden}, {"Silver", EChestType::Silver}, {"Golden", EChestType::Golden}},
         engine::Presence::Required);
  if (!r.Array("rewardData", table.rewardData, ReadRow, engine::Presence::Required)) return r.Finish();
  const auto& rows = table.rewardData;
  // The size is tested first so that rows 0 and 1 exist before they are looked at.
  const bool cashFirst =
      rows.size() >= 2 && rows[0].rewardType == ERewardType::Coins && rows[1].rewardType == ERewardType::Gems;
  if (!cashFirst) r.Error("rewardData", "must start with the Coins row and then the Gems row");
  double sum = 0;
  for (const UIRewardData& row : rows) sum += row.probability;
  // Bands of 60, 30 and 9.5 add up to 99.5 and are refused, while a sum of 99.9995 is within the
  // tolerance.
  if (std::abs(sum - 100.0) > kSumTolerance)
    r.Error("rewardData", engine::Str("probabilities add up to ", sum, ", not 100"));
  return r.Finish();
}

}  // namespace

EChestType ChestOf(ERewardType boxType) {
  switch (boxType) {
    case ERewardType::WoddenMysteryBox:
      return EChestType::Wodden;
    case ERewardType::SilverMysteryBox:
      return EChestType::Silver;
    case ERewardType::GoldenMysteryBox:
      return EChestType::Golden;
    default:
      return EChestType::None;
  }
}

const UIChestData* ChestDataHandler::TableOf(EChestType chest) const {
  for (const UIChestData& table : chestData)
    if (table.chestType == chest) return &table;
  return nullptr;
}

bool ReadChestData(engine::DataReader& reader, ChestDataHandler& chests) {
  if (reader.Array("chestData", chests.chestData, ReadTable, engine::Presence::Required)) {
    std::set<EChestType> seen;
    // insert reports false for a kind already seen: Silver, Golden, Silver gives an error at index
    // 2. TableOf returns the first match, so a second table would never be used.
    for (std::size_t i = 0; i < chests.chestData.size(); ++i)
      if (!seen.insert(chests.chestData[i].chestType).second)
        reader.Error("chestData", i, "a second table for the same chest");
  }
  return reader.Finish();
}
