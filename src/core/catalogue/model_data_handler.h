#pragma once

#include "core/catalogue/card_list.h"
#include "core/catalogue/model_data.h"

// The hero cards of the catalogue, per rarity.
struct ModelDataHandler : CardList<ModelData> {
  const List& CommonModel() const { return common; }
  const List& EpicModel() const { return epic; }
  const List& RareModel() const { return rare; }
};
