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
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "combat/units/health_system.h"
#include "screens/level_end/ui_lose.h"
#include "screens/pause/ui_pause.h"
#include "screens/revive/ui_revive.h"
#include "screens/story/dialog_manager.h"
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

// A screen of a level: read in every language once it shows, then left the way a player leaves it.
struct LevelScreen {
  Screen screen;
  std::function<bool()> shows;
  std::function<void(engine::World&)> leave;
  int64_t from = -1;  // the frame from which its languages are shown
};

template <typename T>
bool Showing() {
  const T* screen = engine::World::Current().FindObjectOfType<T>();
  return screen && screen->gameObject().activeInHierarchy();
}

bool DialogShows() { return DialogManager::instance && DialogManager::instance->dialogSystemReady; }

void Press(engine::World& world, const char* button) {
  for (engine::Button* candidate : world.FindObjectsOfType<engine::Button>())
    if (candidate->gameObject().name == button && candidate->gameObject().activeInHierarchy())
      return app_testing::ClickWithMouse(world, *candidate);
}

// A tap on the story dialog, which reads on to its next line.
void TapTheDialog(engine::World& world) {
  for (const auto* rect : DialogManager::instance->gameObject().GetComponentsInChildren<engine::RectTransform>()) {
    if (rect->gameObject().name != "DialogTapArea") continue;
    const engine::Rect area = engine::UiSystem::Current()->ScreenRect(*rect);
    const engine::Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
    auto& input = static_cast<engine::ScriptedInput&>(world.Service<engine::InputSystem>()->source());
    const int64_t next = input.framesSampled() + 1;
    input.Touch(next, 0, engine::PointerPhase::Down, middle).Touch(next + 1, 0, engine::PointerPhase::Up, middle);
    return;
  }
}

void BeatTheHero() {
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player"))
    if (auto* health = hero->GetComponent<HealthSystem>()) health->SubstractHealth(health->CurrentHp);
}

// Chapter 1, level 3 as a player meets it: its story dialog, the HUD, the pause screen, and, the hero
// beaten, the revive offer and the lose screen.
TEST(EveryLanguageFits, TheScreensOfALevel) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  std::vector<LevelScreen> screens;
  screens.push_back({{"the story dialog", {}, {}}, DialogShows, [](engine::World&) {}});
  screens.push_back({{"the HUD", {}, {}}, [] { return !DialogShows(); },
                     [](engine::World& world) { Press(world, "PauseButton"); }});
  screens.push_back({{"the pause screen", {}, {}}, Showing<UIPause>, [](engine::World& world) {
                       Press(world, "ResumeButton");
                       BeatTheHero();
                     }});
  screens.push_back({{"the revive offer", {}, {}}, Showing<UIRevive>, [](engine::World&) {}});
  screens.push_back({{"the lose screen", {}, {}}, Showing<UILose>, [](engine::World&) {}});
  const int64_t languageCount = 16;
  playtest::PlaytestOptions options;
  options.level = playtest::LevelChoice{1, 3};
  options.game.frames = 4000;
  playtest::PlaytestRunner runner(options);
  size_t current = 0;
  runner.quitWhen = [&] { return current >= screens.size(); };
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    if (current >= screens.size()) return;
    LevelScreen& at = screens[current];
    if (current > 0 && DialogShows() && frame % 20 == 0) TapTheDialog(world);
    if (at.from < 0 && at.shows()) at.from = frame + 20;
    if (at.from < 0) return;
    StepThroughLanguages(world, frame, at.from, at.screen);
    if (frame == at.from + kFramesPerLanguage * languageCount) {
      at.leave(world);
      ++current;
    }
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  for (const LevelScreen& shown : screens) ExpectEveryTextFits(shown.screen, languageCount);
}

}  // namespace
