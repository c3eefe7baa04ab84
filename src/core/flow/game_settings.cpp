#include "core/flow/game_settings.h"

#include "engine/core/data_reader.h"
#include "engine/scene/assets.h"

bool ReadGameSettings(engine::DataReader& r, GameSettings& s) {
  r.Optional("timeScale", s.timeScale, 0.0f, 10.0f);
  r.Optional("framerate", s.framerate, 1, 240);
  r.Optional("showFPSCounter", s.showFPSCounter);
  r.Optional("MusicVolume", s.MusicVolume, 0.0f, 1.0f);
  r.Optional("SFXVolume", s.SFXVolume, 0.0f, 1.0f);
  r.Optional("timeServerUrl", s.timeServerUrl);
  r.Optional("storePackageId", s.storePackageId);
  r.Optional("feedbackUrl", s.feedbackUrl);
  r.Optional("socialUrl", s.socialUrl);
  r.Optional("shareUrl", s.shareUrl);
  return r.Finish();
}

GameSettings CurrentGameSettings() {
  auto settings = engine::Assets::Load<GameSettings>("GameSettings");
  return settings ? *settings : GameSettings{};
}
