/*
 * Sets up the game's first scene, whose builder creates the service objects and then a SceneLoader
 * that moves on by itself. The order matters: sounds are loaded into the audio device before the
 * AudioManager is created, and the loader comes last.
 */
#include "content/scenes/boot_scene.h"

#include <string>

#include "content/templates/catalogue_content.h"
#include "content/content.h"
#include "core/online/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/online/events_helper.h"
#include "core/saves/game_constants.h"
#include "core/flow/scene_loader.h"
#include "screens/language/localization_dont_destroy.h"
#include "core/developer/time_controller.h"
#include "engine/audio/sound_synth.h"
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
  // Without a providers service the component keeps its own default for testAds.
  if (auto* providers = engine::World::Current().Service<engine::VideoProviders>())
    ads->testAds = providers->settings().testAds;
}
}  // namespace

void RegisterBootScene(const std::filesystem::path& dataDir) {
  // Keeps its own copy of the folder as a string, because the builder runs after this function has
  // returned and the reference may no longer be valid.
  engine::SceneManager::Get().RegisterBuilder(kBootScene, [audioDir = dataDir.string()] {
    engine::GameObject::Create("GameConstants")->AddComponent<GameConstants>();
    engine::GameObject::Create("LocalizationDontDestroy")->AddComponent<LocalizationDontDestroy>();
    CreateInventory();
    // With no audio device the sounds are skipped, yet the rest of the scene is still built.
    if (auto* device = engine::World::Current().Service<engine::AudioDevice>())
      engine::SoundSynth().LoadInto(*device, audioDir);
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject::Create("EventsHelper")->AddComponent<EventsHelper>();
    AddAdsManager();
    engine::GameObject* keys = engine::GameObject::Create("TimeController");
    keys->AddComponent<TimeController>();
    // Keeps this object alive when the SceneLoader replaces the boot scene.
    engine::SceneManager::DontDestroyOnLoad(*keys);
    // Last, so its start-up runs after the catalogue has set the screen up.
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>()->loadOnStart = true;
  });
}

}  // namespace content
