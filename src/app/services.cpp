#include "app/services.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "content/content.h"
#include "core/online/windowed_video_presenter.h"
#include "engine/audio/dummy_audio.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sdl_input.h"
#include "engine/net/curl_http_client.h"
#include "engine/net/scripted_http_client.h"
#include "engine/os/data_folder.h"
#include "engine/os/desktop_os.h"
#include "engine/os/recording_os.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/services/ads_settings.h"
#include "engine/services/analytics.h"
#include "engine/services/dummy_video_providers.h"
#include "engine/services/headless_video_presenter.h"
#include "engine/services/log_analytics_sender.h"
#include "engine/services/local_video_providers.h"
#include "engine/store/settings.h"
#include "engine/store/sqlite_settings_store.h"
#include "engine/text/dummy_text_shaper.h"
#include "engine/text/free_type_text_shaper.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {
// The application's name, which names its user data folder.
constexpr std::string_view kApplicationName = "brawler";

// The folder the game keeps its files in: --data-dir when given, else the user's data folder.
std::filesystem::path UserFolder(const CommandLine& commandLine) {
  if (!commandLine.dataDir.empty()) return commandLine.dataDir;
  return engine::UserDataFolder(kApplicationName);
}

void InstallStore(engine::World& world, const CommandLine& commandLine) {
  engine::InstallSettings(world, engine::SqliteSettingsStore::Open(UserFolder(commandLine) / "settings.db"));
}

void InstallAudio(engine::World& world, bool windowed) {
  if (windowed) world.SetService<engine::AudioDevice>(std::make_unique<engine::SdlMixerAudio>());
  else world.SetService<engine::AudioDevice>(std::make_unique<engine::DummyAudio>());
}

// The local networks as the ads settings and --ads say, or none at all for --ads off.
std::unique_ptr<engine::VideoProviders> MakeVideoProviders(const CommandLine& commandLine, bool windowed) {
  // Returns before ads.json is read, so a broken settings file logs nothing when the networks are
  // off.
  if (commandLine.ads == CommandLine::kNoVideoNetworks) return std::make_unique<engine::DummyVideoProviders>();
  auto loaded = engine::LoadAdsSettings(content::DataFolder() / "ads.json");
  engine::AdsSettings settings;
  // When the file cannot be loaded, settings keeps its default values, and the --ads option below
  // is applied on top of whichever of the two is in place.
  if (loaded.ok()) settings = *loaded.value;
  else loaded.LogErrors();
  if (!commandLine.ads.empty()) {
    std::string why;
    // A bad --ads value is logged rather than ending the start, and the video networks are still
    // created.
    if (!engine::ApplyAdsOption(commandLine.ads, settings, why)) engine::Log::Error("--ads: " + why);
  }
  // Without --seed the networks get the fixed seed 1, whereas Game::Start gives the world's own
  // random source a fresh one.
  const uint64_t seed = commandLine.seed.value_or(1);
  std::unique_ptr<engine::VideoPresenter> presenter;
  if (windowed) presenter = MakeWindowedVideoPresenter();
  else presenter = std::make_unique<engine::HeadlessVideoPresenter>();
  return std::make_unique<engine::LocalVideoProviders>(settings, std::move(presenter), seed);
}
}  // namespace

void Services::Install(engine::World& world, const CommandLine& commandLine, bool windowed) {
  InstallStore(world, commandLine);
  engine::BulletPhysicsWorld::Install(world);
  engine::Tweens::Install(world);  // before the interface, so tweened values show in the same frame
  engine::UiSystem& ui = engine::UiSystem::Install(world);
  // A headless run with screenshots counts as drawn: it has no window, but its pictures need real
  // glyphs. Other headless runs get the dummy shaper and an interface with drawing turned off.
  const bool drawn = windowed || commandLine.wantsScreenshots();
  if (drawn) textShaper = std::make_unique<engine::FreeTypeTextShaper>();
  else textShaper = std::make_unique<engine::DummyTextShaper>();
  // The interface gets a plain pointer, so textShaper must not be replaced or freed while the
  // world lives.
  ui.SetTextShaper(textShaper.get());
  ui.SetDrawing(drawn);
  auto& translations = world.SetService<engine::Translations>(std::make_unique<engine::Translations>());
  translations.OpenFolder((content::DataFolder() / "i18n").string());
  // Han characters take the glyph forms of the interface language's region.
  translations.languageChanged.Subscribe(
      [&translations, shaper = textShaper.get()] { shaper->SetLanguage(translations.currentLanguageCode()); });
  // The subscription covers later language changes; this call hands the shaper the language that
  // is already current after OpenFolder.
  textShaper->SetLanguage(translations.currentLanguageCode());
  InstallAudio(world, windowed);
  if (windowed) {
    auto input = std::make_unique<engine::SdlInput>();
    // Taken before the move below gives the input object away. Game::WireLoop reads this pointer
    // to feed window events in, and in a headless run it stays null.
    sdlInput = input.get();
    engine::InputSystem::Install(world, std::move(input));
    engine::InstallHttpClient(world, std::make_unique<engine::CurlHttpClient>());
    world.SetService<engine::Os>(std::make_unique<engine::DesktopOs>(UserFolder(commandLine).string()));
  } else {
    engine::InputSystem::Install(world, std::make_unique<engine::ScriptedInput>());
    // Headless runs stay off the network and the desktop: requests fail as if offline.
    engine::InstallHttpClient(world, std::make_unique<engine::ScriptedHttpClient>());
    world.SetService<engine::Os>(std::make_unique<engine::RecordingOs>());
  }
  engine::InstallAnalytics(world, std::make_unique<engine::LogAnalyticsSender>());
  // Windowed runs get a presenter that shows in the window, headless runs the headless one; the
  // choice is made in MakeVideoProviders.
  engine::InstallVideoProviders(world, MakeVideoProviders(commandLine, windowed));
}

}  // namespace app
