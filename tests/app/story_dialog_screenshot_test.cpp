/*
 * Runs a level offscreen, switches the language while its dialog is up and checks the text layouts
 * and screenshots that result. The beforeFrame hook drives this on a clock counted from the frame
 * the dialog is ready; it stores layout counts and shot numbers, which are checked once the run is
 * over.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/ui/ui_text.h"
#include "playtest/playtest_runner.h"
#include "screens/story/dialog_manager.h"
#include "support/temp_folder.h"

namespace {

struct DrawnTexts {
  int missingGlyphs = 0;
  int rightToLeftLines = 0;
  int lines = 0;
};

// What the shown texts of the dialog panel showed when they were last drawn.
DrawnTexts ReadDialogTexts() {
  // With no dialog the counts stay zero, which the test's demand for two lines turns into a
  // failure.
  DrawnTexts drawn;
  const DialogManager* dialog = DialogManager::instance.Get();
  if (!dialog) return drawn;
  for (const engine::UiText* text : dialog->gameObject().GetComponentsInChildren<engine::UiText>()) {
    drawn.missingGlyphs += text->layout().missingGlyphs;
    drawn.lines += static_cast<int>(text->layout().lines.size());
    // The flag adds 1 for a right-to-left line and 0 otherwise.
    for (const engine::LaidOutLine& line : text->layout().lines) drawn.rightToLeftLines += line.rightToLeft;
  }
  return drawn;
}

std::string ShotName(int64_t frame) {
  char name[32];
  // Frame 50 gives frame_000050.png; the longest 64-bit number still fits the 32 bytes.
  std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
  return name;
}

// Level 1-2 opens with its story; drawn offscreen in Japanese, then in Arabic at 4:3: every glyph of
// the line and the speaker's name comes from a font, and the Arabic ones read right to left.
TEST(StoryDialogShots, DrawTheDialogInJapaneseAndArabicWithEveryGlyph) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const testing_support::TempFolder shots;
  constexpr int kEvery = 10;
  app::CommandLine cl;
  cl.frames = 300;
  cl.screenshotEvery = kEvery;
  cl.screenshotsDir = shots.path().string();
  playtest::PlaytestRunner runner(cl);
  runner.level = playtest::LevelChoice{1, 2};
  int64_t opened = -1;
  std::vector<DrawnTexts> seen;
  std::vector<int64_t> shotFrames;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    const DialogManager* dialog = DialogManager::instance.Get();
    if (opened < 0 && dialog && dialog->dialogSystemReady) {
      opened = frame;
      world.Service<engine::Translations>()->SetLanguage("Japanese");
    }
    if (opened < 0) return;
    const int64_t shown = frame - opened;
    if (shown == 2 * kEvery || shown == 4 * kEvery) {
      seen.push_back(ReadDialogTexts());
      // The hook comes before its frame is drawn, so the latest shot is of an earlier frame: with
      // the dialog ready at 40, frame 60 gives 59 / 10 * 10 = 50. The second shot falls 30 to 39
      // frames after the opening, so never before the resize.
      shotFrames.push_back((frame - 1) / kEvery * kEvery);
    }
    // Comes after the read above, which must still see the Japanese layout.
    if (shown == 2 * kEvery) world.Service<engine::Translations>()->SetLanguage("Arabic");
    if (shown == 3 * kEvery) {  // the window resized to 4:3
      engine::Screen::SetSize(1024, 768);
      engine::Screen::SetResolution(1024, 768);
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_GE(opened, 0) << "the level-start dialog opened";
  ASSERT_EQ(seen.size(), 2u);
  const char* shown[] = {"Japanese", "Arabic at 4:3"};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].lines, 2) << shown[i] << ": the line and the speaker's name";
    EXPECT_EQ(seen[i].missingGlyphs, 0) << shown[i];
    EXPECT_TRUE(std::filesystem::exists(shots.path() / ShotName(shotFrames[i]))) << ShotName(shotFrames[i]);
  }
  EXPECT_EQ(seen[0].rightToLeftLines, 0);
  EXPECT_GE(seen[1].rightToLeftLines, 2) << "the Arabic line and name read right to left";
}

}  // namespace
