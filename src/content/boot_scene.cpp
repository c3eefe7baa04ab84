/*
 * Registers a builder for the boot scene; the GameConstants object and then the ads object are
 * created when that builder runs, not at registration.
 */
#include "content/boot_scene.h"

#include "content/content.h"
#include "core/ads_manager.h"
#include "core/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/video_providers.h"

namespace content {

namespace {
// The rewarded-video router, in test mode when the ads settings say so.
void AddAdsManager() {
  engine::GameObject* object = engine::GameObject::Create("AdsManager");
  auto* ads = object->AddComponent<AdsManager>();
  // When no VideoProviders service exists, testAds keeps the value the component was created with.
  if (auto* providers = engine::World::Current().Service<engine::VideoProviders>())
    ads->testAds = providers->settings().testAds;
}
}  // namespace

void RegisterBootScene() {
  engine::SceneManager::Get().RegisterBuilder(kBootScene, [] {
    engine::GameObject::Create("GameConstants")->AddComponent<GameConstants>();
    AddAdsManager();
  });
}

}  // namespace content
