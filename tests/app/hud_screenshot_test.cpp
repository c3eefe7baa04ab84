#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/units/health_system.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "playtest/playtest_runner.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/power_up/initial_power_up.h"

namespace {

engine::ScriptedInput& Script(engine::World& world) {
  return static_cast<engine::ScriptedInput&>(world.Service<engine::InputSystem>()->source());
}

void Resize(int width, int height) {
  engine::Screen::SetSize(width, height);
  engine::Screen::SetResolution(width, height);
}

// Whether the element lies wholly on the screen, at least as big as a fingertip.
bool OnScreen(const engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  const engine::Rect rect =
      engine::UiSystem::Current()->ScreenRect(*object->GetComponent<engine::RectTransform>());
  return rect.x >= 0 && rect.y >= 0 && rect.xMax() <= static_cast<float>(engine::Screen::width()) &&
         rect.yMax() <= static_cast<float>(engine::Screen::height()) && rect.width >= 32 && rect.height >= 32;
}

// Chapter 1, level 1 played by the scripted player and drawn offscreen at 1280 x 720 and, after a
// resize, at 1024 x 768: mid-fight with the HUD and the enemies' bars, then with the pause screen
// opened by Escape. The HUD's buttons stay whole on the screen at both sizes.
TEST(HudShots, TheHudAndThePauseScreenAtSixteenByNineAndFourByThree) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  app::CommandLine cl;
  cl.frames = 1100;
  cl.screenshotEvery = 100;
  cl.screenshotsDir = std::string(BRAWLER_PLAYTEST_SCREENSHOTS_DIR) + "/hud";
  std::filesystem::remove_all(cl.screenshotsDir);
  playtest::PlaytestRunner runner(cl);
  runner.player = true;
  runner.level = playtest::LevelChoice{1, 1};
  std::vector<bool> pauseButtonOnScreen;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    if (frame == 2) Resize(1280, 720);
    if (frame == 800) Resize(1024, 768);
    UIManager* hub = UIManager::instance.Get();
    if (!hub) return;
    if (frame == 640 || frame == 940) {
      pauseButtonOnScreen.push_back(OnScreen(hub->GameUI()->pauseButton.Get()));
      const int64_t next = Script(world).framesSampled() + 1;
      Script(world).Press(next, engine::Key::Escape).Release(next + 1, engine::Key::Escape);
    }
    if (frame == 760 || frame == 1060) {  // shown, then closed again by Escape
      const int64_t next = Script(world).framesSampled() + 1;
      Script(world).Press(next, engine::Key::Escape).Release(next + 1, engine::Key::Escape);
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  EXPECT_EQ(pauseButtonOnScreen, (std::vector<bool>{true, true}));
  for (const char* shot : {"frame_000600.png", "frame_000700.png", "frame_000900.png", "frame_001000.png"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(cl.screenshotsDir) / shot)) << shot;
}

}  // namespace
