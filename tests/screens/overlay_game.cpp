/*
 * Adds a time server and local video providers to the menu game and brings it to the garage. The
 * constructor only installs the services; StartInGarage() does the booting, so a test writes its
 * saves between the two.
 */
#include "screens/overlay_game.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ads_test_support.h"
#include "core/flow/scene_loader.h"
#include "engine/core/date_time.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/headless_video_presenter.h"
#include "engine/services/local_video_providers.h"

namespace screens_testing {
OverlayGame::OverlayGame(std::string_view now) {
  auto client = std::make_unique<TimeServer>();
  server = client.get();
  // The clock is set before the world takes the client, so the first request already sees it. The
  // server pointer is borrowed from then on.
  server->SetTime(now);
  engine::InstallHttpClient(t.world(), std::move(client));
  engine::InstallVideoProviders(t.world(), std::make_unique<engine::LocalVideoProviders>(
                                               ads_test::SettingsFor({}),
                                               std::make_unique<engine::HeadlessVideoPresenter>(), 5));
}

void OverlayGame::StartInGarage() {
  // The first launch after the tutorial: the garage opens no daily login by itself, the tests do.
  t.store().SetInt("GameLaunchCounterAfterTutorial", 0);
  // Boots only after the counter is saved, because the start-up has to find it there.
  Boot();
  ASSERT_TRUE(SceneLoader::instance);
  SceneLoader::instance->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  t.StepSeconds(0.5);
  ASSERT_TRUE(Loaded("Garage"));
}

void OverlayGame::Open(const std::string& scene) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive));
  t.Step(5);
}

std::string OverlayGame::Saved(std::string_view key) const {
  return const_cast<OverlayGame*>(this)->t.store().GetString(key);
}

double OverlayGame::SecondsUntilSaved(std::string_view key) const {
  const auto at = engine::ParseUtcDateTime(Saved(key));
  // A missing or unreadable moment gives a value far from any expected wait, so a comparison fails
  // instead of matching by chance. A readable moment in the past gives a small negative number.
  if (!at) return -1e9;
  return std::chrono::duration<double>(*at - server->Now()).count();
}

}  // namespace screens_testing
