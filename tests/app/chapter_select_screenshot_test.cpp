/*
 * Plays the game offscreen through a fixed schedule of frames and checks how chapter select is
 * drawn in three settings. The beforeFrame callback clicks, changes language or size and opens the
 * screen, then stores readings at frames 279, 359 and 399. The checks run after the loop has
 * ended, on the stored readings and on the screenshot files. The gaps between the frame numbers
 * leave time for clicks, loading and layout, so moving one step means checking those after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_screen.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "playtest/playtest_runner.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/language/select_language.h"
#include "support/temp_folder.h"

namespace {

using app_testing::ClickWithMouse;
using app_testing::DrawnTexts;

// Without the screen the counts are all zero, so the test fails on its minimum of lines and not on
// a null pointer.
DrawnTexts ReadDrawnTexts(engine::World& world) {
  const UIChaperSelectHandler* screen = world.FindObjectOfType<UIChaperSelectHandler>();
  return screen ? app_testing::ReadDrawnTexts(screen->gameObject()) : DrawnTexts{};
}

// How many of chapter select's buttons reach past the screen's edges.
int ButtonsOffScreen(engine::World& world) {
  const UIChaperSelectHandler* screen = world.FindObjectOfType<UIChaperSelectHandler>();
  int off = 0;
  if (!screen) return off;
  for (const engine::Button* button : screen->gameObject().GetComponentsInChildren<engine::Button>()) {
    const engine::Rect r =
        engine::UiSystem::Current()->ScreenRect(*button->GetComponent<engine::RectTransform>());
    // Adds 1 for a button that crosses any edge. Touching the edge is allowed: on a screen 1024
    // wide, x 924 with width 100 ends at 1024 and is not counted.
    off += r.x < 0 || r.y < 0 || r.x + r.width > static_cast<float>(engine::Screen::width()) ||
           r.y + r.height > static_cast<float>(engine::Screen::height());
  }
  return off;
}

// Loaded additively; without a loader nothing happens, and the later readings come back empty.
void OpenChapterSelect() {
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("BG", "ChapterSelect", SceneLoader::ALLLoadSceneMode::ADDITIVE);
}

// Chapter select drawn offscreen in Japanese, chosen with the mouse on the first-run language
// screen, then in Arabic, then in Arabic at 4:3: every glyph of its tiles, labels and buttons comes
// from a font, every button lies within the screen, and in Arabic the chapter names and the
// difficulty read right to left.
TEST(ChapterSelectShots, DrawJapaneseAndArabicWithEveryGlyph) {
  std::string error;
  // A machine that cannot open the offscreen surface skips the test and does not fail it.
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const testing_support::TempFolder shots;
  app::CommandLine cl;
  // Screenshots come every 40 frames, and 401 frames let the run reach the last one,
  // frame_000400.png.
  cl.frames = 401;
  cl.screenshotEvery = 40;
  cl.screenshotsDir = shots.path().string();
  playtest::PlaytestRunner runner(cl);
  std::vector<DrawnTexts> seen;
  std::vector<std::string> languages;
  std::vector<int> offScreen;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    SelectLanguage* language = world.FindObjectOfType<SelectLanguage>();
    // Index 8 has to be the Japanese button, as the first reading expects that language. The
    // choice is confirmed 15 frames later with the exit button.
    if (frame == 200 && language) ClickWithMouse(world, *language->allButtons[8]);
    if (frame == 215 && language)
      ClickWithMouse(world, *engine::GameObject::Find("ExitButton")->GetComponent<engine::Button>());
    // The second opening follows the switch to Arabic at frame 290, so the reading at 359 shows a
    // screen opened in that language.
    if (frame == 230 || frame == 300) OpenChapterSelect();
    if (frame == 290) world.Service<engine::Translations>()->SetLanguage("Arabic");
    // The size changes after the second reading, which leaves 37 frames for the new layout before
    // the third.
    if (frame == 362) {
      engine::Screen::SetSize(1024, 768);
      engine::Screen::SetResolution(1024, 768);
    }
    if (frame == 279 || frame == 359 || frame == 399) {
      seen.push_back(ReadDrawnTexts(world));
      offScreen.push_back(ButtonsOffScreen(world));
      languages.push_back(world.Service<engine::Translations>()->currentLanguage());
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  // This has to stop the test on a mismatch, because the checks below index the readings and the
  // three labels.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(languages, (std::vector<std::string>{"Japanese", "Arabic", "Arabic"}));
  const char* shown[] = {"Japanese", "Arabic", "Arabic at 4:3"};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].lines, 12) << shown[i]
                                 << ": six chapter names and stars, level numbers, difficulty, play";
    EXPECT_EQ(seen[i].missingGlyphs, 0) << shown[i];
    EXPECT_EQ(offScreen[i], 0) << shown[i] << ": every button within the screen";
  }
  EXPECT_EQ(seen[0].rightToLeftLines, 0) << "Japanese reads left to right";
  EXPECT_GE(seen[1].rightToLeftLines, 7) << "Arabic: six chapter names and the difficulty at least";
  // The narrower shape must not change the count: a name wrapped onto a second line would add a
  // right-to-left line.
  EXPECT_EQ(seen[2].rightToLeftLines, seen[1].rightToLeftLines);
  for (const char* frame : {"frame_000280.png", "frame_000360.png", "frame_000400.png"})
    EXPECT_TRUE(std::filesystem::exists(shots.path() / frame)) << frame;
}

}  // namespace
