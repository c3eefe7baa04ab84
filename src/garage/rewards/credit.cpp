/*
 * Collects changes in memory and writes them to the settings store in Commit. Reads look at the
 * gathered changes before the saved values, so chained calls build on each other. A refusal does
 * not stop the chain; it only sets refused_, which Commit checks.
 */
#include "garage/rewards/credit.h"

#include "core/catalogue/accessory_data.h"
#include "core/catalogue/model_data.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"

const SavedInt* Credit::BalanceOf(ERewardType type) {
  switch (type) {
    case ERewardType::Coins: return &GameConstants::coins;
    case ERewardType::Gems: return &GameConstants::gems;
    case ERewardType::RageMeter: return &GameConstants::BoostCount;
    case ERewardType::Weapon: return &GameConstants::WeaponCount;
    default: return nullptr;
  }
}

// With 100 coins saved, Add 50 makes this return 150, and a following Spend of 120 leaves 30, all
// before anything is stored.
int Credit::Balance(const SavedInt& balance) const {
  const auto changed = changes_.find(balance.key());
  if (changed != changes_.end())
    if (const int* value = std::get_if<int>(&changed->second)) return *value;
  return balance.Get();
}

Credit& Credit::Add(const SavedInt& balance, int amount) {
  return Set(balance, SavedInt::SaturatingAdd(Balance(balance), amount));
}

Credit& Credit::Spend(const SavedInt& balance, int cost) {
  const int now = Balance(balance);
  // A negative cost is refused too, since subtracting it would raise the balance.
  if (cost < 0 || now < cost) {
    refused_ = true;
    return *this;
  }
  return Set(balance, now - cost);
}

Credit& Credit::Pay(ERewardType type, int amount) {
  if (const SavedInt* balance = BalanceOf(type)) Add(*balance, amount);
  return *this;
}

Credit& Credit::Claim(std::string_view flagKey) {
  const auto changed = changes_.find(flagKey);
  // Gathered changes are checked first, so claiming one flag twice within the same credit is
  // refused as well.
  const bool set = changed != changes_.end() ? changed->second == engine::SettingsValues::Value(1)
                                             : ReadSavedBool(flagKey, false);
  if (set) refused_ = true;
  return Set(flagKey, 1);
}

Credit& Credit::Set(std::string_view key, engine::SettingsValues::Value value) {
  const auto changed = changes_.find(key);
  if (changed != changes_.end())
    changed->second = std::move(value);
  else
    changes_.emplace(std::string(key), std::move(value));
  return *this;
}

// Unlike Claim, unlocking something already unlocked is not refused; it writes 1 again.
Credit& Credit::Unlock(const AccessoryData& accessory) { return Set(accessory.UnlockedKey(), 1); }

Credit& Credit::Unlock(const ModelData& hero) { return Set(hero.UnlockedKey(), 1); }

std::vector<RewardData>& Credit::PendingQueue() {
  // The saved queue is copied on first use only; loading it again would drop entries queued or
  // taken since.
  if (!queueChanged_) queue_ = GameConstants::RewardData.Get();
  queueChanged_ = true;
  return queue_;
}

Credit& Credit::Queue(const RewardData& entry) {
  PendingQueue().push_back(entry);
  return *this;
}

Credit& Credit::TakeQueueHead() {
  std::vector<RewardData>& queue = PendingQueue();
  if (queue.empty())
    refused_ = true;
  else
    queue.erase(queue.begin());
  return *this;
}

bool Credit::Commit() {
  if (committed_) {
    engine::Log::Error("a credit was committed twice; the second time wrote nothing");
    return false;
  }
  // Set before the refusal check, so a refused credit is used up too.
  committed_ = true;
  if (refused_) return false;
  // The queue is encoded once, after all its edits, and joins the same transaction.
  if (queueChanged_) Set(GameConstants::RewardData.key(), SavedRewardQueue::Encode(queue_));
  if (changes_.empty()) return false;
  engine::SettingsStore& store = engine::Settings();
  store.SetTogether(changes_);
  store.Save();
  return true;
}
