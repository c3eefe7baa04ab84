#pragma once

#include <string>
#include <string_view>

#include "support/time_server.h"
#include "screens/menu_game.h"

namespace screens_testing {

using testing_support::TimeServer;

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
