#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "playtest/playtest_runner.h"
#include "screens/language/select_language.h"
#include "support/temp_folder.h"

namespace {

// What the language screen's texts showed when they were last drawn.
struct DrawnTexts {
  int missingGlyphs = 0;
  int rightToLeftLines = 0;
  int lines = 0;
};

DrawnTexts ReadDrawnTexts(engine::World& world) {
  DrawnTexts drawn;
  const SelectLanguage* screen = world.FindObjectOfType<SelectLanguage>();
  if (!screen) return drawn;
  for (const engine::UiText* text : screen->gameObject().GetComponentsInChildren<engine::UiText>()) {
    drawn.missingGlyphs += text->layout().missingGlyphs;
    drawn.lines += static_cast<int>(text->layout().lines.size());
    for (const engine::LaidOutLine& line : text->layout().lines) drawn.rightToLeftLines += line.rightToLeft;
  }
  return drawn;
}

// A mouse click in the middle of a button in the next frame, through the game's scripted input.
void Click(engine::World& world, const engine::Button& button) {
  const engine::Rect rect = engine::UiSystem::Current()->ScreenRect(*button.GetComponent<engine::RectTransform>());
  const engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
  auto& input = static_cast<engine::ScriptedInput&>(world.Service<engine::InputSystem>()->source());
  const int64_t next = input.framesSampled() + 1;
  input.Touch(next, 0, engine::PointerPhase::Down, middle).Touch(next + 1, 0, engine::PointerPhase::Up, middle);
}

// The screen opened from the main menu with the mouse and drawn offscreen in English, Arabic and Thai, then at 4:3:
// every glyph of its sixteen language names, title and close button comes from a font, and in
// Arabic the title and the close button read right to left.
TEST(LanguageScreenShots, DrawEveryLanguageNameAndReadArabicRightToLeft) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error)) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const testing_support::TempFolder shots;
  app::CommandLine cl;
  cl.frames = 361;
  cl.screenshotEvery = 40;
  cl.screenshotsDir = shots.path().string();
  playtest::PlaytestRunner runner(cl);
  struct Step {
    int64_t frame;
    int button;  // -1 opens the screen from the main menu
  };
  const Step steps[] = {{200, -1}, {250, 9}, {290, 14}};
  std::vector<DrawnTexts> seen;
  std::vector<std::string> languages;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    if (frame == 239 || frame == 279 || frame == 319 || frame == 359) {
      seen.push_back(ReadDrawnTexts(world));
      languages.push_back(world.Service<engine::Translations>()->currentLanguage());
    }
    if (frame == 325) {  // the window resized to 4:3
      engine::Screen::SetSize(1024, 768);
      engine::Screen::SetResolution(1024, 768);
    }
    for (const Step& step : steps) {
      if (step.frame != frame) continue;
      if (step.button < 0) {
        engine::GameObject* open = engine::GameObject::Find("LanguageButton");
        ASSERT_NE(open, nullptr);
        Click(world, *open->GetComponent<engine::Button>());
      } else if (SelectLanguage* screen = world.FindObjectOfType<SelectLanguage>()) {
        Click(world, *screen->allButtons[static_cast<size_t>(step.button)]);
      }
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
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
