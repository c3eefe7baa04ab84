#include "core/online/events_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics.h"
#include "engine/store/settings.h"

void EventsHelper::Awake() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  if (auto* analytics = engine::World::Current().Service<engine::Analytics>()) analytics->Start();
}

void EventsHelper::LogEventOnce(std::string_view eventName, int) {
  if (auto* analytics = engine::World::Current().Service<engine::Analytics>()) {
    analytics->LogEventOnce(eventName);
    return;
  }
  // Without a sender the event still waits in the outbox for the next run that has one.
  engine::Settings().outbox().RecordOnce(eventName);
}
