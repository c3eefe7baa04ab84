#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_screen.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/net/scripted_http_client.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"
#include "engine/ui/button.h"
#include "playtest/playtest_runner.h"
#include "support/time_server.h"

namespace {

using app_testing::ClickWithMouse;
using app_testing::DrawnTexts;

// The time server's next answer: the machine's clock, as the headless run's scripted client gives it.
void AnswerTime(engine::World& world) {
  static_cast<engine::ScriptedHttpClient*>(world.Service<engine::HttpClient>())
      ->QueueAnswer(engine::ScriptedHttpClient::Answer(200, {{"date", testing_support::HttpDate(engine::WallClock::Now())}}));
}

void Click(engine::World& world, const char* name) {
  if (engine::GameObject* o = engine::GameObject::Find(name)) ClickWithMouse(world, *o->GetComponent<engine::Button>());
}

// The texts of a screen whose canvas is named after its scene.
DrawnTexts Drawn(const char* scene) {
  const engine::GameObject* canvas = engine::GameObject::Find(scene);
  return canvas ? app_testing::ReadDrawnTexts(*canvas) : DrawnTexts{};
}

// The daily login (claimable, then claimed with its countdown) and the mystery box drawn offscreen at
// 16:9 in English, then both again in Arabic at 4:3, the mystery box first offline and then back
// online after the retry; every screen reached with the mouse, every glyph from a font.
TEST(OverlayScreenShots, DrawTheDailyLoginAndTheMysteryBoxInEnglishAndArabic) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error)) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  app::CommandLine cl;
  cl.frames = 641;
  cl.screenshotEvery = 10;
  cl.screenshotsDir = std::string(BRAWLER_PLAYTEST_SCREENSHOTS_DIR) + "/overlays";
  std::filesystem::remove_all(cl.screenshotsDir);
  playtest::PlaytestRunner runner(cl);
  std::vector<DrawnTexts> seen;
  std::vector<bool> loaded;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    auto* translations = world.Service<engine::Translations>();
    switch (frame) {
      case 200:
        translations->SetLanguage("English");
        AnswerTime(world);  // the badge's request
        SceneLoader::instance->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE);
        break;
      case 240:
        AnswerTime(world);
        engine::SceneManager::LoadScene("DailyLogin", engine::LoadSceneMode::Additive);
        break;
      case 272:
        AnswerTime(world);  // asked again after the claim
        Click(world, "ClaimButton");
        break;
      case 340:
        AnswerTime(world);
        Click(world, "MysteryBoxButton");
        break;
      case 372:
        Click(world, "MysteryBoxBack");
        break;
      case 380:
        translations->SetLanguage("Arabic");
        engine::Screen::SetSize(1024, 768);
        engine::Screen::SetResolution(1024, 768);
        engine::Settings().DeleteKey("lastSavedDateTime");  // a fresh start of the strip
        AnswerTime(world);
        engine::SceneManager::LoadScene("DailyLogin", engine::LoadSceneMode::Additive);
        break;
      case 412:
        Click(world, "CloseButton");
        break;
      case 420:
        Click(world, "MysteryBoxButton");  // no answer comes: offline
        break;
      case 500:
        AnswerTime(world);  // for the retry
        break;
      default:
        break;
    }
    for (auto [at, scene] : {std::pair{269, "DailyLogin"}, {289, "DailyLogin"}, {369, "MysteryBox"},
                             {409, "DailyLogin"}, {449, "MysteryBox"}, {639, "MysteryBox"}})
      if (frame == at) {
        seen.push_back(Drawn(scene));
        loaded.push_back(engine::SceneManager::GetSceneByName(scene).valid());
      }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_EQ(seen.size(), 6u);
  const char* shown[] = {"daily login claimable", "daily login claimed", "mystery box",
                         "Arabic daily login at 4:3", "Arabic mystery box offline", "Arabic mystery box online"};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(loaded[i]) << shown[i];
    EXPECT_GE(seen[i].lines, 5) << shown[i];
    EXPECT_EQ(seen[i].missingGlyphs, 0) << shown[i];
  }
  EXPECT_GE(seen[3].rightToLeftLines, 3) << "Arabic reads right to left";
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(cl.screenshotsDir) / "frame_000270.png"));
}

}  // namespace
