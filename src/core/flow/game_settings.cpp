/*
 * Reads the game-wide settings from a data file, with limits on the numeric ones, and hands out
 * the registered asset by value.
 */
#include "core/flow/game_settings.h"

#include "engine/core/data_reader.h"
#include "engine/scene/assets.h"

bool ReadGameSettings(engine::DataReader& r, GameSettings& s) {
  // A scale of 0 would freeze the game from its first frame.
  r.Optional("timeScale", s.timeScale, 0.01f, 10.0f);
  r.Optional("framerate", s.framerate, 1, 240);
  r.Optional("showFPSCounter", s.showFPSCounter);
  r.Optional("MusicVolume", s.MusicVolume, 0.0f, 1.0f);
  r.Optional("SFXVolume", s.SFXVolume, 0.0f, 1.0f);
  r.Text("timeServerUrl", s.timeServerUrl, engine::Presence::Optional);
  r.Text("storePackageId", s.storePackageId, engine::Presence::Optional);
  r.Text("feedbackUrl", s.feedbackUrl, engine::Presence::Optional);
  r.Text("socialUrl", s.socialUrl, engine::Presence::Optional);
  r.Text("shareUrl", s.shareUrl, engine::Presence::Optional);
  // The single reads' results are not looked at, so success or failure of the whole comes from
  // Finish.
  return r.Finish();
}

GameSettings CurrentGameSettings() {
  auto settings = engine::Assets::Load<GameSettings>("GameSettings");
  // Callers get their own copy and need no null check; changing it does not alter the asset.
  return settings ? *settings : GameSettings{};
}
