#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The "date" header of one request to the time server (a setting of GameSettings), filled in on the
// game loop when the answer comes; shared so a late answer finds it alive.
struct ServerDate {
  bool done = false;
  std::optional<std::string> date;

  // Sends the request; without an HTTP client there is no network and the answer is done and empty.
  static std::shared_ptr<ServerDate> Request();
  // The instant a "date" header names, or nullopt when it is unreadable or outside the years
  // 2000..2200 that a working server's clock can show.
  static std::optional<std::chrono::system_clock::time_point> Read(std::string_view header);
};
