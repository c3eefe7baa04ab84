/*
 * Checks the developer aids: the panel with its frame counter and cheat buttons, the keys that
 * change time scale and balances, and the key that reloads a level. They depend on DeveloperMode,
 * which must be compiled in and switched on, and the panel also needs a GameSettings asset with
 * its counter enabled. Tests set these conditions before loading a scene or creating components,
 * because the panel decides as it starts whether to remain. Scripted keys are then pressed on
 * fixed frames, and the effects are read after counted steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "core/developer/developer_mode.h"
#include "core/developer/fps_counter.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/game_settings.h"
#include "core/flow/loading.h"
#include "core/developer/time_controller.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_text.h"
#include "core/scripted_keys.h"
#include "support/test_world.h"

using GC = GameConstants;
using engine::Key;
using testing_support::InstallScriptedKeys;
using testing_support::TestWorld;

namespace {

// Developer mode is a process-wide switch; every test leaves it off.
class DeveloperAidsTest : public testing::Test {
 protected:
  // Done in the destructor so that the switch is reset even when a failed ASSERT leaves a test
  // early.
  ~DeveloperAidsTest() override { DeveloperMode::SetEnabled(false); }
  void RegisterSettings(bool showFPSCounter) {
    GameSettings settings;
    settings.showFPSCounter = showFPSCounter;
    engine::Assets::Register("GameSettings", std::make_shared<const GameSettings>(settings));
  }
};

TEST_F(DeveloperAidsTest, ThePanelStaysHiddenOnlyInDeveloperModeWithTheCounterSetAndRemovesItselfOtherwise) {
  struct Case {
    bool developer;
    bool asset;
    bool showFPSCounter;
    bool kept;
  };
  // The panel is kept only when the three conditions hold together, and even then only in a build
  // that contains the aids.
  const Case cases[] = {
      {true, true, true, DeveloperMode::compiledIn},
      {true, true, false, false},
      {true, false, false, false},
      {false, true, true, false},
  };
  for (const Case& c : cases) {
    TestWorld t;
    DeveloperMode::SetEnabled(c.developer);
    // Runs before the asset is chosen below, so that the test's own registration is the one in
    // force when the scene loads.
    ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    if (c.asset)
      RegisterSettings(c.showFPSCounter);
    else
      engine::Assets::Register<GameSettings>("GameSettings", nullptr);
    engine::SceneManager::LoadScene("BG");
    t.Step(2);
    EXPECT_EQ(static_cast<bool>(FPSCounter::instance), c.kept) << c.developer << c.asset << c.showFPSCounter;
    EXPECT_EQ(engine::GameObject::Find("ShowDeveloperPanel") != nullptr, c.kept) << "its button goes with it";
    // The pointer is empty when the panel has removed itself, so its hidden state is checked only
    // if it was kept.
    if (FPSCounter* panel = FPSCounter::instance.Get()) {
      EXPECT_FALSE(panel->gameObject().activeSelf()) << "the panel starts hidden";
    }
  }
}

TEST_F(DeveloperAidsTest, AShownPanelCountsFramesPerRealSecondAndItsButtonsAndSwitchWork) {
  if (!DeveloperMode::compiledIn) GTEST_SKIP() << "a build without the developer aids";
  TestWorld t;
  DeveloperMode::SetEnabled(true);
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  RegisterSettings(true);
  engine::SceneManager::LoadScene("BG");
  t.Step(2);
  FPSCounter& panel = *FPSCounter::instance;
  // A time scale of 0 stops game time, so a counter based on it would never complete its second.
  engine::Time::SetTimeScale(0);
  panel.ShowHideCheats();
  // Slightly more than one real second, so that one counting period has ended.
  t.StepSeconds(1.1);
  EXPECT_EQ(panel.FramesPerSec, 30);
  EXPECT_EQ(panel.text->text(), "FPS:30") << "counts real time, also while the game is paused";
  const int coins = GC::coins, gems = GC::gems;
  // SendMessage finds the handlers by name, so renaming AddCoins or AddGems would break these
  // calls.
  panel.gameObject().SendMessage("AddCoins");
  panel.gameObject().SendMessage("AddGems");
  EXPECT_EQ(GC::coins.Get(), coins + 10000);
  EXPECT_EQ(GC::gems.Get(), gems + 1000);
  panel.unlockBuildToggle->SetIsOn(true);
  EXPECT_TRUE(panel.unlockBuild);
  panel.unlockBuildToggle->SetIsOn(false);
  EXPECT_FALSE(panel.unlockBuild);
  panel.ShowHideCheats();
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(DeveloperAidsTest, TimeScaleAndBalanceKeysWorkInDeveloperModeAndAreInertWithoutIt) {
  for (bool developer : {true, false}) {
    // A new world in each round restores the starting balances of 25 coins and 20 gems.
    TestWorld t;
    DeveloperMode::SetEnabled(developer);
    const bool live = developer && DeveloperMode::compiledIn;
    RegisterSettings(true);
    auto* panel = engine::GameObject::Create("FPSCounter")->AddComponent<FPSCounter>();
    engine::GameObject::Create("TimeController")->AddComponent<TimeController>();
    // A held from frame 1 to 150, S from 160 to 170, D at 180; Page Up and Page Down once each.
    InstallScriptedKeys(t.world(), {{Key::A, 1, 151},
                                    {Key::S, 160, 170},
                                    {Key::D, 180, 181},
                                    {Key::PageUp, 190, 191},
                                    {Key::PageDown, 192, 193}});
    t.Step(1);
    // Without developer mode the panel removes itself, so the pointer is used only when live.
    if (live) panel->ShowHideCheats();
    // Ends on frame 151, just after A is released.
    t.Step(150);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), live ? 0.0f : 1.0f) << "held A stops at 0, never below";
    // Ends on frame 170. S was down on frames 160 to 169, ten frames of 0.01 each, which raises
    // the scale from 0 to 0.1.
    t.Step(19);
    EXPECT_NEAR(engine::Time::TimeScale(), live ? 0.1f : 1.0f, 1e-4) << "S adds 0.01 per held frame";
    // Ends on frame 181, after D on frame 180 has put the scale back to 1.
    t.Step(11);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Ends on frame 195, past both page keys: Page Up has added 10000 coins by then.
    t.Step(14);
    EXPECT_EQ(GC::coins.Get(), live ? 25 + 10000 : 25);
    EXPECT_EQ(GC::gems.Get(), live ? 20 + 10 : 20) << "Page Down adds 10 gems";
  }
}

TEST_F(DeveloperAidsTest, KeyWReloadsTheLevelThroughTheLoadingScreenOnlyInDeveloperMode) {
  for (bool developer : {true, false}) {
    TestWorld t;
    DeveloperMode::SetEnabled(developer);
    ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    // Counts how often the scene is built, which tells a reload from a level that simply kept
    // running.
    int builds = 0;
    engine::SceneManager::Get().RegisterBuilder("Level_2_3", [&builds] {
      ++builds;
      auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
      // The numbers agree with the scene name Level_2_3, the level that has to come back after the
      // key press.
      gm->thisChapterNumber = 2;
      gm->thisLevelNumber = 3;
    });
    engine::SceneManager::LoadScene("Level_2_3");
    // W is down on frame 2 only, so one reload is requested and the loading screen is up by frame
    // 3.
    InstallScriptedKeys(t.world(), {{Key::W, 2, 3}});
    t.Step(3);
    EXPECT_EQ(static_cast<bool>(Loading::instance), developer && DeveloperMode::compiledIn);
    // Ten more frames let the reload finish: the builder has then run twice, or once where the key
    // is inert.
    t.Step(10);
    EXPECT_EQ(builds, developer && DeveloperMode::compiledIn ? 2 : 1);
    EXPECT_FALSE(Loading::instance) << "the reloaded level removes its cover";
  }
}

}  // namespace
