#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// Starts the analytics sender and sends named design events, each at most once per installation.
class EventsHelper : public engine::Component {
 public:
  static inline engine::Handle<EventsHelper> instance;
  void Awake() override;
  // Sends eventName unless it was sent before; the sent flag (the event's name as a saved key) and
  // the event are recorded together, so an event is never marked sent without being recorded.
  static void LogEventOnce(std::string_view eventName, int count = 0);
};
