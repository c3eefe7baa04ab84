#pragma once

#include <string>

#include "engine/store/analytics_outbox.h"
#include "engine/store/settings_values.h"

namespace engine {

class SqliteConnection;

// The outbox table in the settings database. Each record commits the event and its flag in one
// transaction and then sets the flag in the settings cache, so the cache never shows a flag the file lacks.
class SqliteAnalyticsOutbox final : public AnalyticsOutbox {
 public:
  // connection and values belong to the settings store that owns this outbox; file names it in the log.
  SqliteAnalyticsOutbox(SqliteConnection& connection, SettingsValues& values, std::string file)
      : connection_(connection), values_(values), file_(std::move(file)) {}

  bool RecordOnce(std::string_view eventName) override;
  std::vector<AnalyticsEvent> Pending() const override;
  bool MarkDelivered(int64_t id) override;

 private:
  void LogFailure(std::string_view action) const;

  SqliteConnection& connection_;
  SettingsValues& values_;
  std::string file_;
};

}  // namespace engine
