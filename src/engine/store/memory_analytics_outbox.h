#pragma once

#include <vector>

#include "engine/store/analytics_outbox.h"
#include "engine/store/settings_values.h"

namespace engine {

// An outbox kept in memory, beside the in-memory settings it keeps its flags in.
class MemoryAnalyticsOutbox final : public AnalyticsOutbox {
 public:
  // Flags are set in live and, when given, in saved at once, as a committed write would be.
  MemoryAnalyticsOutbox(SettingsValues& live, SettingsValues* saved) : live_(live), saved_(saved) {}

  bool RecordOnce(std::string_view eventName) override;
  std::vector<AnalyticsEvent> Pending() const override;
  bool MarkDelivered(int64_t id) override;

 private:
  struct Entry {
    AnalyticsEvent event;
    bool delivered = false;
  };

  SettingsValues& live_;
  SettingsValues* saved_;
  std::vector<Entry> entries_;
  int64_t nextId_ = 1;
};

}  // namespace engine
