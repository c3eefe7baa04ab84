#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_screen.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "playtest/playtest_runner.h"
#include "screens/tutorial/tutorial.h"

namespace {

void Resize(int width, int height) {
  engine::Screen::SetSize(width, height);
  engine::Screen::SetResolution(width, height);
}

// Level 0-1 drawn offscreen: its opening step with the hand on the stick in English at 16:9, then the
// kick step with the hand on its button, in English at 16:9 and in Arabic at 4:3. Every glyph of the
// instruction comes from a font, and the Arabic one reads right to left.
TEST(TutorialShots, TheStepsHandAndTextInEnglishAndArabicAtSixteenByNineAndFourByThree) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  constexpr int kEvery = 20;
  app::CommandLine cl;
  cl.frames = 400;
  cl.screenshotEvery = kEvery;
  cl.screenshotsDir = std::string(BRAWLER_PLAYTEST_SCREENSHOTS_DIR) + "/tutorial";
  std::filesystem::remove_all(cl.screenshotsDir);
  playtest::PlaytestRunner runner(cl);
  runner.level = playtest::LevelChoice{0, 1};
  int64_t started = -1;
  std::vector<app_testing::DrawnTexts> seen;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    if (frame == 2) Resize(1280, 720);
    const GameManager* level = GameManager::instance.Get();
    if (started < 0 && level && level->gameStarted && Tutorial::instance) started = frame;
    if (started < 0) return;
    const int64_t at = frame - started;
    const engine::GameObject* canvas = engine::GameObject::Find("TutorialCanvas");
    if ((at == 2 * kEvery || at == 4 * kEvery || at == 6 * kEvery) && canvas)
      seen.push_back(app_testing::ReadDrawnTexts(*canvas));
    if (at == 2 * kEvery) Tutorial::instance->ShowKickTutorial();
    if (at == 4 * kEvery) {
      world.Service<engine::Translations>()->SetLanguage("Arabic");
      Resize(1024, 768);
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_EQ(seen.size(), 3u) << "the tutorial's steps were drawn";
  for (const app_testing::DrawnTexts& drawn : seen) {
    EXPECT_GE(drawn.lines, 1);
    EXPECT_EQ(drawn.missingGlyphs, 0);
  }
  EXPECT_EQ(seen[1].rightToLeftLines, 0);
  EXPECT_GE(seen[2].rightToLeftLines, 1) << "the Arabic instruction reads right to left";
  EXPECT_FALSE(std::filesystem::is_empty(cl.screenshotsDir));
}

}  // namespace
