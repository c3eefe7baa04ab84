#pragma once

#include <chrono>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

// Fetches the current time from the "date" header of a web server for the daily-login and
// mystery-box timers, reports it through three static events, and retries every 5 s while offline.
// A handler lives in the scene of the screen that waits for the time; one made on demand is
// persistent and closes nothing.
class InternetTimeHandler : public engine::Component {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  // The time to use, from the network or from the machine.
  static inline engine::Event<DateTime> Init;
  // The network answered with a readable time.
  static inline engine::Event<> NetworkAvailable;
  // The request failed; a retry is scheduled.
  static inline engine::Event<> NetworkNotAvailable;
  static inline engine::Handle<InternetTimeHandler> _instance;

  // The handler in use: the held one, else the first in the loaded scenes, else a new persistent one.
  static InternetTimeHandler& Instance();

  bool useLocalTime = false;
  // Without a time, close the scene that holds this handler (its waiting screen) and show the garage.
  bool closeSceneWhenOffline = true;
  bool receivedTimeFromInternet = false;
  std::string netTime;
  DateTime currentDateTime{};
  engine::RoutineHandle timeCoroutine;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void OnDisable() override;

  // Stops a running request and starts a new one.
  void EnableInternetTime();
  void DisableInternetTime();

 private:
  engine::Routine RequestTime();
};
