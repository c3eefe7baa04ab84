#pragma once

#include <string>
#include <vector>

#include "garage/store_type.h"

namespace engine {
class DataReader;
}

// One entry of the store: a coin pack sold for gems, or a gem pack (shown, not sold).
struct UIStoreData {
  std::string storeTitle;  // title term, shown as the translation of "store/" + storeTitle
  EStoreType storeType = EStoreType::None;
  std::string storeItemText;  // description term, shown as the translation of "store/" + storeItemText
  int cost = 0;    // gems asked for a coin pack: a whole number, so the price shown is the price charged
  int amount = 0;  // what the entry gives
  std::string storeItemSprite;  // picture name
  bool isBestValue = false;

  const std::string& StoreTitle() const { return storeTitle; }
  EStoreType StoreType() const { return storeType; }
  const std::string& StoreItemText() const { return storeItemText; }
  int Cost() const { return cost; }
  int Amount() const { return amount; }
  const std::string& StoreItemSprite() const { return storeItemSprite; }
  bool IsBestValue() const { return isBestValue; }
};

// The store's catalogue, asset "StoreData": coin packs and gem packs, in the order shown.
struct StoreDataHandler {
  static constexpr const char* kAssetName = "StoreData";
  std::vector<UIStoreData> coinsData;
  std::vector<UIStoreData> gemsData;

  const std::vector<UIStoreData>& CoinsData() const { return coinsData; }
  const std::vector<UIStoreData>& GemsData() const { return gemsData; }
};

// Fills the store's catalogue from a data file's root object.
bool ReadStoreData(engine::DataReader& reader, StoreDataHandler& store);
