#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/card_type.h"

// The cards of the three rarities, each list in its garage order.
template <class Card>
struct CardList {
  using List = std::vector<std::shared_ptr<const Card>>;

  // The list of a rarity; an empty list for None.
  const List& Of(ECardType type) const {
    static const List none;
    switch (type) {
      case ECardType::Common:
        return common;
      case ECardType::Epic:
        return epic;
      case ECardType::Rare:
        return rare;
      case ECardType::None:
        break;
    }
    return none;
  }
  // The card at index in the list of a rarity; nullptr for None or an index outside the list.
  std::shared_ptr<const Card> Find(ECardType type, int index) const {
    const List& list = Of(type);
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
  }
  // Adds a card to the list of its rarity; cards of rarity None are refused.
  bool Add(ECardType type, std::shared_ptr<const Card> card) {
    List* list = type == ECardType::Common ? &common
                 : type == ECardType::Epic ? &epic
                 : type == ECardType::Rare ? &rare
                                           : nullptr;
    if (!list) return false;
    list->push_back(std::move(card));
    return true;
  }

  List common, epic, rare;
};
