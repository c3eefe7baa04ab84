/*
 * Asks a server for the time and reports the outcome through static events, so a listener can
 * subscribe without holding a handler. EnableInternetTime starts the RequestTime coroutine, which
 * waits for the answer, raises the network event that fits, then either hands a time to Init or
 * closes the waiting scene. A failed request schedules EnableInternetTime again, so listeners must
 * expect a round of events per attempt.
 */
#include "core/online/internet_time_handler.h"

#include <memory>

#include "core/saves/game_constants.h"
#include "core/online/server_date.h"
#include "core/online/garage_canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

void InternetTimeHandler::RegisterMethods(engine::MethodTable& m) {
  // The retry in RequestTime names this method by text, so the two spellings must match.
  m.Add("EnableInternetTime", &InternetTimeHandler::EnableInternetTime);
}

InternetTimeHandler& InternetTimeHandler::Instance() {
  if (InternetTimeHandler* held = _instance.Get()) return *held;
  if (auto* found = engine::World::Current().FindObjectOfType<InternetTimeHandler>()) {
    _instance = found;
    return *found;
  }
  // Made in whatever scene is active (the menu base or the garage), so it must never close its scene.
  engine::GameObject* object = engine::GameObject::Create("InternetTimeHandler");
  engine::SceneManager::DontDestroyOnLoad(*object);
  auto* created = object->AddComponent<InternetTimeHandler>();
  created->closeSceneWhenOffline = false;
  _instance = created;
  return *created;
}

void InternetTimeHandler::Awake() {
  // The newest handler is the one in use: the one in the scene of the screen that now waits.
  _instance = this;
}

// The events are static and would outlive this handler, so their listeners are dropped here and
// must subscribe again.
void InternetTimeHandler::OnDisable() {
  Init.Clear();
  NetworkAvailable.Clear();
  NetworkNotAvailable.Clear();
}

void InternetTimeHandler::EnableInternetTime() {
  DisableInternetTime();
  timeCoroutine = StartCoroutine(RequestTime(), "RequestTime");
}

void InternetTimeHandler::DisableInternetTime() {
  if (timeCoroutine) StopCoroutine(timeCoroutine);
  timeCoroutine = {};
}

engine::Routine InternetTimeHandler::RequestTime() {
  std::shared_ptr<ServerDate> answer = ServerDate::Request();
  auto answered = [answer] { return answer->done; };
  co_await engine::WaitUntil{answered};
  netTime = answer->date.value_or("");
  if (auto parsed = ServerDate::Read(netTime)) {
    receivedTimeFromInternet = true;
    currentDateTime = *parsed;
    NetworkAvailable.Invoke();
  } else {
    Invoke("EnableInternetTime", 5.0f);
    receivedTimeFromInternet = false;
    NetworkNotAvailable.Invoke();
    co_await engine::NextFrame{};
  }
  // The machine's clock replaces even a received network time; after a failed request, Init
  // follows NetworkNotAvailable one frame later.
  if (useLocalTime) {
    receivedTimeFromInternet = true;
    currentDateTime = engine::WallClock::Now();
  }
  if (receivedTimeFromInternet) {
    Init.Invoke(currentDateTime);
  } else if (closeSceneWhenOffline) {
    GarageCanvas::Toggle.Invoke(true);
    GameConstants::currentScene = GameConstants::AllScreens::NONE;
    // Comes last because it unloads the scene this handler itself lives in.
    engine::SceneManager::UnloadScene(gameObject());
  }
}
