#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An analytics event waiting in the outbox for delivery.
struct AnalyticsEvent {
  int64_t id = 0;
  std::string name;
  std::string recordedAt;  // ISO 8601 UTC
};

// Events that are sent at most once per installation. Each event's sent-flag is the settings key named
// after it, holding the integer 1; the flag and the outbox entry are written together or not at all, so
// an event is never marked sent without being kept for delivery.
class AnalyticsOutbox {
 public:
  virtual ~AnalyticsOutbox() = default;

  // Keeps eventName for delivery and sets its flag; false when the flag was already set (or, logged,
  // when neither could be written).
  virtual bool RecordOnce(std::string_view eventName) = 0;
  // Kept events not yet delivered, oldest first.
  virtual std::vector<AnalyticsEvent> Pending() const = 0;
  // Marks a kept event delivered; false when no undelivered event has that id.
  virtual bool MarkDelivered(int64_t id) = 0;
};

}  // namespace engine
