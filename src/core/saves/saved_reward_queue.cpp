/*
 * Turns the pending rewards into one settings string and back. Get passes the stored text to
 * Decode, which keeps the order and drops items it can't parse, so one damaged item doesn't cost
 * the player the rest.
 */
#include "core/saves/saved_reward_queue.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/store/settings.h"

namespace {
// Highest kind Decode accepts; an entry numbered above it is dropped on reading.
constexpr int kLastRewardType = static_cast<int>(ERewardType::Character);

bool ReadInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x" stops early and is refused, as are an empty text
  // and a value beyond int.
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::vector<RewardData> SavedRewardQueue::Get() const {
  return Decode(engine::Settings().GetString(key(), ""));
}

std::string SavedRewardQueue::Encode(const std::vector<RewardData>& entries) {
  std::string text;
  for (const RewardData& entry : entries) {
    if (!text.empty()) text += ';';
    text += std::to_string(static_cast<int>(entry.RewardType())) + ":" + std::to_string(entry.Amount());
  }
  return text;
}

std::vector<RewardData> SavedRewardQueue::Decode(std::string_view text) {
  std::vector<RewardData> entries;
  while (!text.empty()) {
    const size_t end = text.find(';');
    const std::string_view item = text.substr(0, end);
    // The last item has no ';' after it, so the rest becomes empty and the loop ends.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t colon = item.find(':');
    int type = 0, amount = 0;
    if (colon == std::string_view::npos || !ReadInt(item.substr(0, colon), type) ||
        !ReadInt(item.substr(colon + 1), amount) || type < 0 || type > kLastRewardType) {
      engine::Log::Warning(engine::Str("pending rewards: left out the unreadable entry \"", item, "\""));
      continue;
    }
    entries.emplace_back(static_cast<ERewardType>(type), amount);
  }
  return entries;
}
