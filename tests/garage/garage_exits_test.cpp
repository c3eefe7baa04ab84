#include <gtest/gtest.h>

#include "core/catalogue/inventory.h"
#include "engine/core/application.h"
#include "garage_fixture.h"

namespace {

using garage_testing::GarageGame;
using GC = GameConstants;

// Play and the main-menu button leave the garage; settings, the mystery box and the store lie over
// the hidden garage and hand it back when they close.
TEST(GarageExits, LeadToTheirScreensAndBack) {
  struct Case {
    const char* button;
    const char* scene;
    bool leaves;
    const char* close;
  };
  const Case cases[] = {
      {"PlayButton", "ChapterSelect", true, ""},
      {"BackButton", "MainMenu", true, ""},
      {"SettingsButton", "Settings", false, "CloseButton"},
      {"MysteryBoxButton", "MysteryBox", false, "BackButton"},
      {"CoinBalancePlus", "Store", false, "BackButton"},
      {"GemBalancePlus", "Store", false, "BackButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GarageGame g;
    g.Enter(0, 0);
    ASSERT_TRUE(g.Click(c.button));
    g.game.t.StepSeconds(0.5);
    EXPECT_TRUE(g.game.Loaded(c.scene));
    EXPECT_EQ(g.game.Loaded("Garage"), !c.leaves);
    if (c.leaves) continue;
    EXPECT_FALSE(g.Shown("GarageInterface"));
    EXPECT_FALSE(g.garage().currentHero->activeSelf());
    ASSERT_TRUE(g.Click(c.close));
    EXPECT_FALSE(g.game.Loaded(c.scene));
    EXPECT_TRUE(g.Shown("GarageInterface"));
    EXPECT_TRUE(g.garage().currentHero->activeSelf());
  }
}

// The quit dialog's No closes it; Yes saves every write still pending and ends the game.
TEST(GarageExits, QuittingSavesEverythingAndEndsTheGame) {
  GarageGame g;
  g.Enter(0, 0);
  ASSERT_TRUE(g.Click("QuitButton"));
  ASSERT_TRUE(g.Shown("QuitDialog"));
  ASSERT_TRUE(g.Click("QuitNoButton"));
  EXPECT_FALSE(g.Shown("QuitDialog"));
  EXPECT_FALSE(engine::Application::quitRequested());
  // A flag written without an explicit save, as the cards' unlocked flags are.
  Inventory::instance->ModelData().Find(ECardType::Common, 2)->SetModelUnlocked(true);
  ASSERT_TRUE(g.Click("QuitButton"));
  ASSERT_TRUE(g.Click("QuitYesButton"));
  EXPECT_TRUE(engine::Application::quitRequested());
  g.game.t.store().SimulateCrash();
  EXPECT_EQ(g.game.t.store().GetInt("AdamAdam", 0), 1);
}

}  // namespace
