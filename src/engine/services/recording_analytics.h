#pragma once

#include <string>
#include <vector>

#include "engine/services/analytics_sender.h"

namespace engine {

// An analytics back end for tests: keeps the name of every event it takes, and can refuse them all, as an
// unreachable back end would.
class RecordingAnalytics final : public AnalyticsSender {
 public:
  void Initialize() override { ++initializations_; }
  bool Send(const AnalyticsEvent& event) override;

  void SetAccepting(bool accepting) { accepting_ = accepting; }
  // Names of the events taken, in order.
  const std::vector<std::string>& events() const { return events_; }
  int initializations() const { return initializations_; }

 private:
  std::vector<std::string> events_;
  int initializations_ = 0;
  bool accepting_ = true;
};

}  // namespace engine
