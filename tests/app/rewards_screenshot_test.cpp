#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drawn_screen.h"
#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "garage/rewards/credit.h"
#include "playtest/playtest_runner.h"
#include "screens/chapter_select/ui_medal_handler.h"
#include "screens/language/select_language.h"
#include "screens/reward/ui_reward_handler.h"
#include "screens/store/ui_store_handler.h"
#include "screens/store/ui_store_item_handler.h"

namespace {

using app_testing::ClickWithMouse;
using app_testing::DrawnTexts;
using GC = GameConstants;

// What a screen drew, and how many of its live buttons reach past the screen's edges.
struct Seen {
  std::string what;
  DrawnTexts texts;
  int buttonsOffScreen = 0;
};

Seen Look(const std::string& what, const engine::Component* screen) {
  Seen seen;
  seen.what = what;
  if (!screen) return seen;
  seen.texts = app_testing::ReadDrawnTexts(screen->gameObject());
  for (const engine::Button* button : screen->gameObject().GetComponentsInChildren<engine::Button>()) {
    if (!button->gameObject().activeInHierarchy()) continue;
    const engine::Rect r =
        engine::UiSystem::Current()->ScreenRect(*button->GetComponent<engine::RectTransform>());
    seen.buttonsOffScreen += r.x < 0 || r.y < 0 ||
                             r.x + r.width > static_cast<float>(engine::Screen::width()) ||
                             r.y + r.height > static_cast<float>(engine::Screen::height());
  }
  return seen;
}

void Open(const char* scene) {
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->LoadScene("BG", scene, SceneLoader::ALLLoadSceneMode::ADDITIVE);
}

// The store's gems tab, the store with its confirmation, the reward screen while a card turns and once it
// shows, and chapter select's medal panel during a claim, drawn offscreen in Thai at 16:9 and again at 4:3,
// reached with the mouse where a player reaches them: every glyph comes from a font and every button is on
// screen. The pictures are kept under the build tree's play-test screenshots.
TEST(RewardsShots, StoreRewardAndMedalsDrawInThaiAt16By9And4By3) {
  std::string error;
  if (!engine::EglOffscreenSurface::Open(&error))
    GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  const std::filesystem::path shots = std::filesystem::path(BRAWLER_PLAYTEST_SCREENSHOTS_DIR) / "rewards";
  std::filesystem::create_directories(shots);
  app::CommandLine cl;
  cl.frames = 771;
  cl.screenshotEvery = 20;
  cl.screenshotsDir = shots.string();
  playtest::PlaytestRunner runner(cl);
  std::vector<Seen> seen;
  runner.beforeFrame = [&](engine::World& world, int64_t frame) {
    SelectLanguage* language = world.FindObjectOfType<SelectLanguage>();
    if (frame == 200 && language) ClickWithMouse(world, *language->allButtons[14]);
    if (frame == 215 && language)
      ClickWithMouse(world, *engine::GameObject::Find("ExitButton")->GetComponent<engine::Button>());
    const int64_t at = frame < 500 ? frame : frame - 280;  // the same visit again at 4:3
    if (frame == 500) {
      engine::Screen::SetSize(1024, 768);
      engine::Screen::SetResolution(1024, 768);
    }
    if (at == 230) {
      GC::gems = 200;
      GC::storeType = "coins";
      Open("Store");
    }
    if (at == 245)
      ClickWithMouse(world, *engine::GameObject::Find("GemsTab")->GetComponent<engine::Button>());
    if (at == 259) seen.push_back(Look("store's gems", world.FindObjectOfType<UIStoreHandler>()));
    if (at == 261)
      ClickWithMouse(world, *engine::GameObject::Find("CoinsTab")->GetComponent<engine::Button>());
    if (at == 274)
      ClickWithMouse(world, *UIStoreHandler::instance->coinStoreItems[2]
                                 ->priceButtonGameObject->GetComponent<engine::Button>());
    if (at == 279) seen.push_back(Look("store", world.FindObjectOfType<UIStoreHandler>()));
    if (at == 290) {
      ASSERT_TRUE(Credit().Queue(RewardData(ERewardType::GoldenMysteryBox, 0)).Commit());
      GC::showButtons = true;
      GC::someSceneToTheReward = "";
      Open("Reward");
    }
    if (at == 359) seen.push_back(Look("reward mid-draw", world.FindObjectOfType<UIRewardHandler>()));
    if (at == 399) seen.push_back(Look("reward card", world.FindObjectOfType<UIRewardHandler>()));
    if (at == 410) {
      GC::selectedHero = "Mark";
      GC::CurrentChapter = 1;
      GC::SetChapterReward(1, ELevelType::EASY);
      GC::SetChapterRewardState(1, ELevelType::EASY);
      GC::SetChapterRewardState(1, ELevelType::HARD);
      GC::SetChapterRewardState(1, ELevelType::INSANE);
      Open("ChapterSelect");
    }
    if (at == 459) seen.push_back(Look("medals", world.FindObjectOfType<UIMedalHandler>()));
  };
  app::LoopStats stats;
  ASSERT_TRUE(runner.Run(stats, &error)) << error;
  ASSERT_EQ(seen.size(), 10u);
  for (size_t i = 0; i < seen.size(); ++i) {
    const std::string shown = seen[i].what + (i < 5 ? " at 16:9" : " at 4:3");
    // A card on its way up shows only the counter; the others show their titles, buttons and numbers.
    EXPECT_GE(seen[i].texts.lines, seen[i].what == "reward mid-draw" ? 1 : 3) << shown;
    EXPECT_EQ(seen[i].texts.missingGlyphs, 0) << shown;
    EXPECT_EQ(seen[i].buttonsOffScreen, 0) << shown;
  }
  for (const char* frame : {"frame_000280.png", "frame_000360.png", "frame_000400.png", "frame_000460.png",
                            "frame_000560.png", "frame_000640.png", "frame_000680.png", "frame_000740.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / frame)) << frame;
}

}  // namespace
