/*
 * Records events through the shared database connection and answers repeat requests from the
 * cached flags. Failures are logged with the connection's last error and not thrown.
 */
#include "engine/store/sqlite_analytics_outbox.h"

#include <chrono>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/store/sqlite_connection.h"

namespace engine {

namespace {

std::string Now() { return FormatUtcDateTime(std::chrono::system_clock::now()); }

}  // namespace

bool SqliteAnalyticsOutbox::RecordOnce(std::string_view eventName) {
  if (values_.GetOr(eventName, 0) == 1) return false;
  // On failure the cached flag stays unset, so a later call can try the same event again.
  if (!connection_.RecordEvent(eventName, Now())) {
    LogFailure(Str("record analytics event \"", eventName, "\""));
    return false;
  }
  values_.Set(eventName, 1);
  return true;
}

std::vector<AnalyticsEvent> SqliteAnalyticsOutbox::Pending() const {
  std::vector<AnalyticsEvent> events;
  // Events read before an error are still returned, so the list may be incomplete after a logged
  // failure.
  if (!connection_.ReadPendingEvents(events)) LogFailure("read the analytics outbox");
  return events;
}

bool SqliteAnalyticsOutbox::MarkDelivered(int64_t id) {
  bool changed = false;
  if (!connection_.MarkEventDelivered(id, Now(), changed))
    LogFailure(Str("mark analytics event ", id, " delivered"));
  // False means either a failed update, which is logged, or an id with no undelivered event, which
  // is not.
  return changed;
}

void SqliteAnalyticsOutbox::LogFailure(std::string_view action) const {
  Log::Error(Str("settings file ", file_, ": cannot ", action, " (", connection_.lastError(), ")"));
}

}  // namespace engine
