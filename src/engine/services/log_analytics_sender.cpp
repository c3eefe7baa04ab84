/*
 * Writes each event's name and recording time to the log and returns true, so no event is refused.
 */
#include "engine/services/log_analytics_sender.h"

#include "engine/core/log.h"

namespace engine {

void LogAnalyticsSender::Initialize() { Log::Info("analytics: events are written to this log"); }

bool LogAnalyticsSender::Send(const AnalyticsEvent& event) {
  Log::Info(Str("analytics event \"", event.name, "\" (recorded ", event.recordedAt, ")"));
  return true;
}

}  // namespace engine
