/*
 * Looks for cards that would overwrite each other's saved flags. CheckCardKeys feeds both keys of
 * each hero and accessory card into one KeyBook, which compares every new use with the earlier
 * uses of the same key and words each clash as a text.
 */
#include "core/saves/card_key_check.h"

#include <map>

#include "engine/core/log.h"

namespace {
enum class Family { Hero, Accessory };

// One card's claim on a key; the card name serves only the message, while family and notification
// decide whether sharing is allowed.
struct KeyUse {
  std::string card;
  Family family;
  bool notification;
};

const char* Describe(const KeyUse& use) {
  if (use.family == Family::Hero)
    return use.notification ? "seen flag of hero card" : "unlocked flag of hero card";
  return use.notification ? "seen flag of accessory card" : "unlocked flag of accessory card";
}

// Two uses may share a key only when both are "notification" keys of different families.
bool MayShare(const KeyUse& a, const KeyUse& b) {
  return a.notification && b.notification && a.family != b.family;
}

class KeyBook {
 public:
  // Reports one problem per clashing pair: a third card on a key that already has two clashing
  // uses can add two more texts. The new use is stored after the loop, so it is never compared
  // with itself.
  void Use(const std::string& key, KeyUse use, std::vector<std::string>& problems) {
    auto& uses = keys_[key];
    for (const KeyUse& earlier : uses)
      if (!MayShare(earlier, use))
        problems.push_back(engine::Str("saved key \"", key, "\" is both the ", Describe(earlier), " \"",
                                       earlier.card, "\" and the ", Describe(use), " \"", use.card, "\""));
    uses.push_back(std::move(use));
  }

 private:
  std::map<std::string, std::vector<KeyUse>> keys_;
};
}  // namespace

std::vector<std::string> CheckCardKeys(const ModelDataHandler& heroes,
                                       const AccessoryDataHandler& accessories) {
  std::vector<std::string> problems;
  KeyBook book;
  // Heroes go first, so in a clash between families the text names the hero card first. The book
  // is shared by both loops, which is what lets such clashes show up.
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    for (const auto& card : heroes.Of(type)) {
      book.Use(card->UnlockedKey(), {card->modelName, Family::Hero, false}, problems);
      book.Use(card->NotificationKey(), {card->modelName, Family::Hero, true}, problems);
    }
  }
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    for (const auto& card : accessories.Of(type)) {
      book.Use(card->UnlockedKey(), {card->accessoryName, Family::Accessory, false}, problems);
      book.Use(card->NotificationKey(), {card->accessoryName, Family::Accessory, true}, problems);
    }
  }
  return problems;
}
