/*
 * Moves recorded events from the settings store's outbox to the sender. Recording works before
 * Start, but sending waits for it.
 */
#include "engine/services/analytics.h"

#include "engine/core/world.h"
#include "engine/store/settings.h"

namespace engine {

void Analytics::Start() {
  if (started_) return;
  // Set before Flush, which sends nothing while this is false.
  started_ = true;
  sender_->Initialize();
  Flush();
}

bool Analytics::LogEventOnce(std::string_view eventName) {
  const bool recorded = Settings().outbox().RecordOnce(eventName);
  if (started_) Flush();
  return recorded;
}

int Analytics::Flush() {
  if (!started_) return 0;
  AnalyticsOutbox& outbox = Settings().outbox();
  int sent = 0;
  for (const AnalyticsEvent& event : outbox.Pending()) {
    // Stopping at a refusal keeps the order: later events cannot overtake the refused one.
    if (!sender_->Send(event)) break;
    outbox.MarkDelivered(event.id);
    ++sent;
  }
  return sent;
}

Analytics& InstallAnalytics(World& world, std::unique_ptr<AnalyticsSender> sender) {
  return world.SetService<Analytics>(std::make_unique<Analytics>(std::move(sender)));
}

}  // namespace engine
