#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/saves/saved_value.h"
#include "garage/reward_data.h"

// The pending-reward queue, kept in the settings store so boxes a screen has handed out survive a
// quit before the reward screen opens them. Each entry keeps its kind and amount; pictures and names
// follow from the kind. Written only through Credit, together with whatever the entries pay for.
class SavedRewardQueue {
 public:
  constexpr explicit SavedRewardQueue(SavedKey key) : key_(key) {}

  // The entries, head first; an unreadable entry is left out with a log line.
  std::vector<RewardData> Get() const;
  bool Empty() const { return Get().empty(); }
  std::string key() const { return key_.Get(); }

  // The stored text of entries: "kind:amount" items joined by ';'.
  static std::string Encode(const std::vector<RewardData>& entries);
  static std::vector<RewardData> Decode(std::string_view text);

 private:
  SavedKey key_;
};
