#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/net/scripted_http_client.h"
#include "screens/menu_game.h"

namespace screens_testing {

// The time server the menus ask: every request is answered one poll later with the server's clock,
// which runs on with the world's real time, or fails as an offline device's would.
class TimeServer final : public engine::HttpClient {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  // Sets the server's clock to an ISO 8601 UTC moment.
  void SetTime(std::string_view iso);
  DateTime Now() const;
  bool online = true;
  int requests() const { return static_cast<int>(scripted_.requests().size()); }

  engine::HttpRequestId Get(std::string_view url, std::vector<std::string> headersWanted, engine::HttpTimeouts timeouts,
                            engine::HttpCallback callback) override;
  void Poll() override { scripted_.Poll(); }
  void Cancel(engine::HttpRequestId id) override { scripted_.Cancel(id); }
  int pending() const override { return scripted_.pending(); }

 private:
  engine::ScriptedHttpClient scripted_;
  DateTime base_{};
  double baseAt_ = 0;
};

// The menus booted as a player boots them, with the time server and three video networks (a video
// is ready a second after a request and plays for two seconds), then the garage over "BG".
class OverlayGame : public MenuGame {
 public:
  // The server's clock at start, ISO 8601 UTC.
  explicit OverlayGame(std::string_view now);

  // Boots the game and opens the garage over "BG" as leaving a level does.
  void StartInGarage();
  // Adds a screen on top as the garage adds it, by scene name, and lets it start.
  void Open(const std::string& scene);
  // The saved text under key.
  std::string Saved(std::string_view key) const;
  // Seconds from the server's clock to the ISO 8601 moment saved under key.
  double SecondsUntilSaved(std::string_view key) const;

  TimeServer* server = nullptr;
};

}  // namespace screens_testing
