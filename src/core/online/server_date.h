#pragma once

#include <memory>
#include <optional>
#include <string>

// The "date" header of one request to the time server (a setting of GameSettings), filled in on the
// game loop when the answer comes; shared so a late answer finds it alive.
struct ServerDate {
  bool done = false;
  std::optional<std::string> date;

  // Sends the request; without an HTTP client there is no network and the answer is done and empty.
  static std::shared_ptr<ServerDate> Request();
};
