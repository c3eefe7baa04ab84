/*
 * Keeps events in a list in the order recorded, with each event's flag stored among the settings.
 */
#include "engine/store/memory_analytics_outbox.h"

#include <chrono>

#include "engine/core/date_time.h"

namespace engine {

bool MemoryAnalyticsOutbox::RecordOnce(std::string_view eventName) {
  // A key holding a float or text reads as 0 here, so it does not count as a set flag.
  if (live_.GetOr(eventName, 0) == 1) return false;
  live_.Set(eventName, 1);
  if (saved_) saved_->Set(eventName, 1);
  entries_.push_back(
      {{nextId_++, std::string(eventName), FormatUtcDateTime(std::chrono::system_clock::now())}});
  return true;
}

std::vector<AnalyticsEvent> MemoryAnalyticsOutbox::Pending() const {
  std::vector<AnalyticsEvent> pending;
  for (const Entry& entry : entries_)
    if (!entry.delivered) pending.push_back(entry.event);
  return pending;
}

// Delivered entries stay in the list, so marking the same id twice gives false the second time.
bool MemoryAnalyticsOutbox::MarkDelivered(int64_t id) {
  for (Entry& entry : entries_)
    if (entry.event.id == id && !entry.delivered) return entry.delivered = true;
  return false;
}

}  // namespace engine
