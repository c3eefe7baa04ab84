#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_text.h"
#include "playtest/playtest_runner.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_win.h"
#include "support/temp_folder.h"

namespace {

// What the texts under an object showed when they were last drawn; bound texts are those showing a
// translation term.
struct DrawnTexts {
  int lines = 0;
  int missingGlyphs = 0;
  int boundLines = 0;
  int boundRightToLeft = 0;
};

DrawnTexts ReadDrawnTexts(const engine::GameObject& root) {
  DrawnTexts drawn;
  for (const engine::UiText* text : root.GetComponentsInChildren<engine::UiText>()) {
    const bool bound = text->GetComponent<engine::LocalizedText>() != nullptr;
    drawn.missingGlyphs += text->layout().missingGlyphs;
    for (const engine::LaidOutLine& line : text->layout().lines) {
      drawn.lines += 1;
      drawn.boundLines += bound;
      drawn.boundRightToLeft += bound && line.rightToLeft;
    }
  }
  return drawn;
}

// The scripted player fights chapter 1, level 1 drawn offscreen; the HUD is read mid-fight, then the
// win screen in English, Arabic and Thai: every glyph comes from a font, and in Arabic every line of
// the screen's own texts reads right to left.
TEST(EndOfRoundShots, TheHudMidFightAndTheWinScreenDrawEveryGlyphAndArabicReadsRightToLeft) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const testing_support::TempFolder shots;
  playtest::PlaytestOptions options;
  options.level = playtest::LevelChoice{1, 1};
  options.player = true;
  options.game.frames = 30 * 300;
  options.game.screenshotEvery = 30;
  options.game.screenshotsDir = shots.path().string();
  playtest::PlaytestRunner runner(options);
  const char* languages[] = {"English", "Arabic", "Thai"};
  std::vector<DrawnTexts> win;
  DrawnTexts hud;
  bool hudRead = false;
  int64_t winSince = 0;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    UIManager* hub = UIManager::instance.Get();
    if (!hub) return;
    const GameManager* level = GameManager::instance.Get();
    if (!hudRead && level && level->gameStarted && level->score > 0) {
      hud = ReadDrawnTexts(hub->GameUI()->gameObject());
      hudRead = true;
    }
    UIWin* screen = hub->WinUI();
    if (!screen || !screen->gameObject().activeInHierarchy()) return;
    if (winSince == 0) winSince = frame;
    // Each language is shown for ten frames and read in its last one.
    const int64_t shown = frame - winSince;
    if (shown % 10 == 0 && shown / 10 < 3)
      world.Service<engine::Translations>()->SetLanguage(languages[shown / 10]);
    if (shown % 10 == 9) win.push_back(ReadDrawnTexts(screen->gameObject()));
  };
  runner.quitWhen = [&win] { return win.size() == 3; };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_TRUE(hudRead) << "the fight was seen";
  EXPECT_GE(hud.lines, 2) << "the HUD's counters";
  EXPECT_EQ(hud.missingGlyphs, 0);
  ASSERT_EQ(win.size(), 3u) << "the win screen was reached";
  for (size_t i = 0; i < win.size(); ++i) {
    EXPECT_GE(win[i].boundLines, 6) << languages[i] << ": the title, the score label and the buttons";
    EXPECT_EQ(win[i].missingGlyphs, 0) << languages[i];
  }
  EXPECT_EQ(win[0].boundRightToLeft, 0);
  EXPECT_EQ(win[1].boundRightToLeft, win[1].boundLines) << "Arabic";
  EXPECT_EQ(win[2].boundRightToLeft, 0);
  EXPECT_GT(stats.screenshots, 0);
}

}  // namespace
