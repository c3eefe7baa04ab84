/*
 * Gets the current time from the date header of a web response and announces it through events.
 * EnableInternetTime starts the request routine, which reports whether the network gave a time,
 * schedules a retry if not, and then passes the chosen time to Init. The local clock replaces the
 * network time when useLocalTime is set.
 */
#include "core/internet_time_handler.h"

#include <memory>

#include "core/game_constants.h"
#include "core/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/net/http_date.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

namespace {
// What the request callback hands back to the routine; shared so a late answer finds it alive.
struct Answer {
  bool done = false;
  std::optional<std::string> date;
};

std::string TimeServerUrl() {
  auto settings = engine::Assets::Load<GameSettings>("GameSettings");
  return settings ? settings->timeServerUrl : GameSettings{}.timeServerUrl;
}
}  // namespace

void InternetTimeHandler::RegisterMethods(engine::MethodTable& m) {
  // The retry in RequestTime invokes this method by name, so the registered text must match the
  // one used there.
  m.Add("EnableInternetTime", &InternetTimeHandler::EnableInternetTime);
}

// Prefers the held instance, then one found in the world, and creates an object only when both are
// absent.
InternetTimeHandler& InternetTimeHandler::Instance() {
  if (InternetTimeHandler* held = _instance.Get()) return *held;
  if (auto* found = engine::World::Current().FindObjectOfType<InternetTimeHandler>()) {
    _instance = found;
    return *found;
  }
  auto* created = engine::GameObject::Create("InternetTimeHandler")->AddComponent<InternetTimeHandler>();
  _instance = created;
  return *created;
}

void InternetTimeHandler::Awake() {
  if (!_instance) _instance = this;
}

void InternetTimeHandler::OnDisable() {
  // Subscribers are dropped on disable and must subscribe again after the object is re-enabled.
  Init.Clear();
  NetworkAvailable.Clear();
  NetworkNotAvailable.Clear();
}

void InternetTimeHandler::EnableInternetTime() {
  // Stopping the previous routine first keeps a single request routine running. A late answer to
  // the old request only fills its own Answer, which the new routine does not read.
  DisableInternetTime();
  timeCoroutine = StartCoroutine(RequestTime(), "RequestTime");
}

void InternetTimeHandler::DisableInternetTime() {
  if (timeCoroutine) StopCoroutine(timeCoroutine);
  timeCoroutine = {};
}

engine::Routine InternetTimeHandler::RequestTime() {
  auto answer = std::make_shared<Answer>();
  // The wait sits inside this branch because without an HTTP service nothing would set done.
  if (auto* http = engine::World::Current().Service<engine::HttpClient>()) {
    http->Get(TimeServerUrl(), {"date"}, {}, [answer](const engine::HttpResponse& response) {
      answer->date = response.Header("date");
      answer->done = true;
    });
    auto answered = [answer] { return answer->done; };
    co_await engine::WaitUntil{answered};
  }
  netTime = answer->date.value_or("");
  if (auto parsed = engine::ParseHttpDate(netTime)) {
    receivedTimeFromInternet = true;
    currentDateTime = *parsed;
    NetworkAvailable.Invoke();
  } else {
    Invoke("EnableInternetTime", 5.0f);
    receivedTimeFromInternet = false;
    NetworkNotAvailable.Invoke();
    co_await engine::NextFrame{};
  }
  // This runs after the network events, so listeners may hear NetworkNotAvailable and still get a
  // time through Init.
  if (useLocalTime) {
    receivedTimeFromInternet = true;
    currentDateTime = engine::WallClock::Now();
  }
  if (receivedTimeFromInternet) {
    Init.Invoke(currentDateTime);
  } else {
    GameConstants::currentScene = GameConstants::AllScreens::NONE;
    engine::SceneManager::UnloadScene(gameObject());
  }
}
