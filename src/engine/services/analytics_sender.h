#pragma once

#include "engine/store/analytics_outbox.h"

namespace engine {

// The analytics back end that design events are delivered to.
class AnalyticsSender {
 public:
  virtual ~AnalyticsSender() = default;

  // Starts the back end; called once, before the first Send.
  virtual void Initialize() = 0;
  // Delivers one design event; false when it cannot be taken now, so it stays in the outbox.
  virtual bool Send(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
