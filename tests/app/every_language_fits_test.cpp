// The menus drawn offscreen in each of the game's languages: every text fits inside its widget, so
// the longest words of German, Russian or Thai never spill out of a button or a label.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/drawn_screen.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "playtest/playtest_runner.h"
#include "screens/language/select_language.h"

namespace {

constexpr int64_t kFirstLanguageFrame = 240;
constexpr int64_t kFramesPerLanguage = 12;

// What every canvas of the world showed when last drawn.
app_testing::DrawnTexts ReadEveryCanvas(engine::World& world) {
  app_testing::DrawnTexts all;
  for (const engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>()) {
    const app_testing::DrawnTexts drawn = app_testing::ReadDrawnTexts(canvas->gameObject());
    all.missingGlyphs += drawn.missingGlyphs;
    all.lines += drawn.lines;
    all.overflowing.insert(all.overflowing.end(), drawn.overflowing.begin(), drawn.overflowing.end());
  }
  return all;
}

struct Screen {
  const char* name;
  std::vector<std::string> languages;
  std::vector<app_testing::DrawnTexts> drawn;
};

// Shows each language for a few frames from first, reading what was drawn just before the next.
void StepThroughLanguages(engine::World& world, int64_t frame, int64_t first, Screen& screen) {
  engine::Translations* translations = world.Service<engine::Translations>();
  const std::vector<std::string> languages = translations->languages();
  const int64_t step = frame - first;
  if (step < 0 || step >= kFramesPerLanguage * static_cast<int64_t>(languages.size())) return;
  const size_t index = static_cast<size_t>(step / kFramesPerLanguage);
  if (step % kFramesPerLanguage == 0) translations->SetLanguage(languages[index]);
  if (step % kFramesPerLanguage == kFramesPerLanguage - 1) {
    screen.languages.push_back(languages[index]);
    screen.drawn.push_back(ReadEveryCanvas(world));
  }
}

// Each language's drawing of screen showed its texts, with every glyph, inside their rectangles.
void ExpectEveryTextFits(const Screen& screen, int64_t languageCount) {
  ASSERT_EQ(screen.drawn.size(), static_cast<size_t>(languageCount)) << screen.name;
  for (size_t i = 0; i < screen.drawn.size(); ++i) {
    const app_testing::DrawnTexts& drawn = screen.drawn[i];
    const std::string where = std::string(screen.name) + " in " + screen.languages[i];
    EXPECT_GE(drawn.lines, 3) << where;
    EXPECT_EQ(drawn.missingGlyphs, 0) << where;
    for (const std::string& overflow : drawn.overflowing) ADD_FAILURE() << where << ": " << overflow;
  }
}

TEST(EveryLanguageFits, TheFirstRunScreensAndChapterSelect) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  Screen heroPick{"the first-run hero pick over the main menu", {}, {}};
  Screen chapters{"chapter select", {}, {}};
  const int64_t languageCount = 16;
  const int64_t chapterSelectFrom = kFirstLanguageFrame + kFramesPerLanguage * languageCount + 10;
  app::CommandLine cl;
  cl.frames = static_cast<int>(chapterSelectFrom + kFramesPerLanguage * languageCount + 2);
  playtest::PlaytestRunner runner(cl);
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    SelectLanguage* language = world.FindObjectOfType<SelectLanguage>();
    if (frame == 200 && language)
      app_testing::ClickWithMouse(world, *engine::GameObject::Find("ExitButton")->GetComponent<engine::Button>());
    StepThroughLanguages(world, frame, kFirstLanguageFrame, heroPick);
    if (frame == chapterSelectFrom - 5) {
      if (SceneLoader* loader = SceneLoader::instance.Get())
        loader->LoadScene("BG", "ChapterSelect", SceneLoader::ALLLoadSceneMode::ADDITIVE);
    }
    StepThroughLanguages(world, frame, chapterSelectFrom, chapters);
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  for (const Screen* screen : {&heroPick, &chapters}) ExpectEveryTextFits(*screen, languageCount);
}

// A screen opened the way the game opens it, then shown in every language.
struct Opened {
  Screen screen;
  std::function<void()> open;
};

void OpenOver(const char* scene) { engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive); }

// The garage as a level's exit brings it in, and the screens it opens over itself (the store, the
// daily login, the mystery box and the reward screen they lead to) and the settings over the menu.
TEST(EveryLanguageFits, TheGarageAndTheScreensOverIt) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  std::vector<Opened> screens;
  screens.push_back({{"the garage", {}, {}}, [] {
                       if (SceneLoader* loader = SceneLoader::instance.Get())
                         loader->LoadScene("BG", "Garage", SceneLoader::ALLLoadSceneMode::ADDITIVE);
                     }});
  for (const char* scene : {"Store", "DailyLogin", "MysteryBox", "Reward", "Settings"})
    screens.push_back({{scene, {}, {}}, [scene] { OpenOver(scene); }});
  const int64_t languageCount = 16;
  const int64_t perScreen = kFramesPerLanguage * languageCount + 20;
  app::CommandLine cl;
  cl.frames = static_cast<int>(kFirstLanguageFrame + perScreen * static_cast<int64_t>(screens.size()) + 2);
  playtest::PlaytestRunner runner(cl);
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    if (frame == 200 && world.FindObjectOfType<SelectLanguage>())
      app_testing::ClickWithMouse(world, *engine::GameObject::Find("ExitButton")->GetComponent<engine::Button>());
    for (size_t i = 0; i < screens.size(); ++i) {
      const int64_t from = kFirstLanguageFrame + perScreen * static_cast<int64_t>(i);
      if (frame == from) screens[i].open();
      StepThroughLanguages(world, frame, from + 20, screens[i].screen);
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  for (const Opened& opened : screens) ExpectEveryTextFits(opened.screen, languageCount);
}

}  // namespace
