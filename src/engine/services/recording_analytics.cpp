/*
 * Appends accepted event names in order; a refused event leaves no trace.
 */
#include "engine/services/recording_analytics.h"

namespace engine {

bool RecordingAnalytics::Send(const AnalyticsEvent& event) {
  if (!accepting_) return false;
  events_.push_back(event.name);
  return true;
}

}  // namespace engine
