#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/saves/saved_value.h"
#include "engine/store/settings_values.h"
#include "garage/reward_data.h"

struct AccessoryData;
struct ModelData;

// The one path by which rewards, purchases and claims reach the saved game. A Credit gathers
// changes and Commit() writes them all in one store transaction and saves, so a kill keeps every
// change or none: a claim flag never lands without its gift, gems never leave without the coins.
// A Claim of a flag already set, or a Spend the balance cannot cover, makes Commit write nothing,
// so a second press of a button, or a second video success, pays nothing.
class Credit {
 public:
  // The balance a reward kind is paid into (coins, gems, rage boosts, weapons); nullptr for the rest.
  static const SavedInt* BalanceOf(ERewardType type);

  // The value a balance will hold after this credit, counting the changes gathered so far.
  int Balance(const SavedInt& balance) const;
  // Adds amount to the balance, held to the int range.
  Credit& Add(const SavedInt& balance, int amount);
  // Takes cost from the balance; refused when the balance is below cost.
  Credit& Spend(const SavedInt& balance, int cost);
  // Adds amount to the balance of the reward kind; kinds without one add nothing.
  Credit& Pay(ERewardType type, int amount);
  // Sets a once-only flag (stored 1); refused when it is already set.
  Credit& Claim(std::string_view flagKey);
  Credit& Claim(const SavedBool& flag) { return Claim(flag.key()); }
  // Writes any saved value with the rest.
  Credit& Set(std::string_view key, engine::SettingsValues::Value value);
  Credit& Set(const SavedInt& saved, int value) { return Set(saved.key(), value); }
  Credit& Set(const SavedBool& flag, bool value) { return Set(flag.key(), value ? 1 : 0); }
  // Unlocks an accessory or a hero card.
  Credit& Unlock(const AccessoryData& accessory);
  Credit& Unlock(const ModelData& hero);
  // Appends an entry to the pending-reward queue.
  Credit& Queue(const RewardData& entry);
  // Removes the queue's head; refused when the queue is empty.
  Credit& TakeQueueHead();

  // False once a Claim or a Spend was refused; Commit will then write nothing.
  bool allowed() const { return !refused_; }
  // Writes every change in one transaction and saves; false, writing nothing, when refused or empty.
  bool Commit();

 private:
  std::vector<RewardData>& PendingQueue();

  engine::SettingsValues::Map changes_;
  std::vector<RewardData> queue_;
  bool queueChanged_ = false;
  bool refused_ = false;
  bool committed_ = false;
};
