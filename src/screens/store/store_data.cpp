/*
 * Reads the catalogue's two arrays through one shared entry reader; thin wrappers tell it the kind
 * of pack and whether a price is expected.
 */
#include "screens/store/store_data.h"

#include "engine/core/data_reader.h"

namespace {

bool ReadEntry(engine::DataReader& r, UIStoreData& entry, EStoreType type, bool priced) {
  // The kind follows from the array the entry stands in, not from a field in the data.
  entry.storeType = type;
  r.Text("storeTitle", entry.storeTitle);
  r.Text("storeItemText", entry.storeItemText);
  // Gem packs skip this and keep a cost of 0; coin packs start at 1, so none is free.
  if (priced) r.Required("cost", entry.cost, 1, 100000);
  r.Required("amount", entry.amount, 0, 10000000);
  r.Text("storeItemSprite", entry.storeItemSprite);
  r.Optional("isBestValue", entry.isBestValue);
  return r.Finish();
}

bool ReadCoinPack(engine::DataReader& r, UIStoreData& entry) {
  return ReadEntry(r, entry, EStoreType::Coins, true);
}

bool ReadGemPack(engine::DataReader& r, UIStoreData& entry) {
  return ReadEntry(r, entry, EStoreType::Gems, false);
}

}  // namespace

bool ReadStoreData(engine::DataReader& reader, StoreDataHandler& store) {
  // Only the coin packs are marked as required.
  reader.Array("coinsData", store.coinsData, ReadCoinPack, engine::Presence::Required);
  reader.Array("gemsData", store.gemsData, ReadGemPack);
  return reader.Finish();
}
