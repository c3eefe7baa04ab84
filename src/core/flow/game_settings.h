#pragma once

#include <string>

namespace engine {
class DataReader;
}

// The settings asset "GameSettings": values set for the whole game, loaded from data/settings.json.
struct GameSettings {
  float timeScale = 1.0f;
  int framerate = 60;
  bool showFPSCounter = false;
  float MusicVolume = 0.7f;
  float SFXVolume = 0.9f;
  // Any HTTPS server that answers with a standard "date" header serves for the network time.
  std::string timeServerUrl = "https://www.debian.org/";
  // The game's own store page, the feedback form, the social page and the share link.
  std::string storePackageId = "com.example.brawler";
  std::string feedbackUrl = "https://example.com/brawler/feedback";
  std::string socialUrl = "https://example.com/brawler";
  std::string shareUrl = "https://example.com/brawler/get";
};

// The registered "GameSettings" asset, or the defaults when none is registered.
GameSettings CurrentGameSettings();

// Fills settings from a data file's root object.
bool ReadGameSettings(engine::DataReader& reader, GameSettings& settings);
