/*
 * Runs the game offscreen through the playtest runner and steers it by frame number from one
 * per-frame callback. The callback clicks the language buttons, resizes the window and stores what
 * the screen drew, and the checks come after the run. The order is click, wait for the screen to
 * settle, read, then let the screenshot of the following frame be taken, so a new step has to fit
 * between two readings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_screen.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/ui/button.h"
#include "playtest/playtest_runner.h"
#include "screens/language/select_language.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ClickWithMouse;
using app_testing::DrawnTexts;

DrawnTexts ReadDrawnTexts(engine::World& world) {
  // Null while the screen is closed. The empty result then counts no lines and fails the check for
  // eighteen instead of crashing the run.
  const SelectLanguage* screen = world.FindObjectOfType<SelectLanguage>();
  return screen ? app_testing::ReadDrawnTexts(screen->gameObject()) : DrawnTexts{};
}

// The screen opened from the main menu with the mouse and drawn offscreen in English, Arabic and Thai, then at 4:3:
// every glyph of its sixteen language names, title and close button comes from a font, and in
// Arabic the title and the close button read right to left.
TEST(LanguageScreenShots, DrawEveryLanguageNameAndReadArabicRightToLeft) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error)) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const testing_support::TempFolder shots;
  app::CommandLine cl;
  // Pictures fall on multiples of 40, so 361 frames reach past the last one expected, frame 360.
  cl.frames = 361;
  cl.screenshotEvery = 40;
  cl.screenshotsDir = shots.path().string();
  playtest::PlaytestRunner runner(cl);
  struct Step {
    int64_t frame;
    int button;  // -1 opens the screen from the main menu
  };
  // Opened at 200 and read at 239 in English, button 9 at 250 is read at 279 as Arabic, and button
  // 14 at 290 is read at 319 as Thai.
  const Step steps[] = {{200, -1}, {250, 9}, {290, 14}};
  std::vector<DrawnTexts> seen;
  std::vector<std::string> languages;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    // One frame before each expected picture, so the counts describe nearly the same moment as the
    // image.
    if (frame == 239 || frame == 279 || frame == 319 || frame == 359) {
      seen.push_back(ReadDrawnTexts(world));
      languages.push_back(world.Service<engine::Translations>()->currentLanguage());
    }
    // Falls between the third and fourth readings, which therefore differ in window size but not
    // in language.
    if (frame == 325) {  // the window resized to 4:3
      engine::Screen::SetSize(1024, 768);
      engine::Screen::SetResolution(1024, 768);
    }
    for (const Step& step : steps) {
      if (step.frame != frame) continue;
      if (step.button < 0) {
        engine::GameObject* open = engine::GameObject::Find("LanguageButton");
        // A fatal assertion inside the lambda leaves only this callback; the run itself goes on.
        ASSERT_NE(open, nullptr);
        ClickWithMouse(world, *open->GetComponent<engine::Button>());
      } else if (SelectLanguage* screen = world.FindObjectOfType<SelectLanguage>()) {
        ClickWithMouse(world, *screen->allButtons[static_cast<size_t>(step.button)]);
      }
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  // Fatal because the lines below index both seen and shown by position.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(languages, (std::vector<std::string>{"English", "Arabic", "Thai", "Thai"})) << "chosen by mouse clicks";
  const char* shown[] = {"English", "Arabic", "Thai", "Thai at 4:3"};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].lines, 18) << shown[i] << ": sixteen names, a title and a close button";
    EXPECT_EQ(seen[i].missingGlyphs, 0) << shown[i];
  }
  EXPECT_EQ(seen[0].rightToLeftLines, 1) << "English: only the Arabic name reads right to left";
  EXPECT_EQ(seen[1].rightToLeftLines, 3) << "Arabic: its name, the title and the close button";
  EXPECT_EQ(seen[2].rightToLeftLines, 1);
  for (const char* frame : {"frame_000240.png", "frame_000280.png", "frame_000320.png", "frame_000360.png"})
    EXPECT_TRUE(std::filesystem::exists(shots.path() / frame)) << frame;
}

}  // namespace
