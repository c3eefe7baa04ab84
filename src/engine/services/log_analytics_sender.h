#pragma once

#include "engine/services/analytics_sender.h"

namespace engine {

// The desktop's analytics back end. This build has no analytics network to send to, so delivering an
// event means writing it to the log, and every event counts as delivered once it is written.
class LogAnalyticsSender final : public AnalyticsSender {
 public:
  void Initialize() override;
  bool Send(const AnalyticsEvent& event) override;
};

}  // namespace engine
