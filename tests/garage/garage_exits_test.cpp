#include <gtest/gtest.h>

#include <utility>

#include "core/catalogue/inventory.h"
#include "engine/core/application.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "garage_fixture.h"

namespace {

using garage_testing::GarageGame;
using GC = GameConstants;

// Play and the main-menu button leave the garage for their screens.
TEST(GarageExits, PlayAndTheMainMenuButtonLeaveTheGarage) {
  for (const auto& [button, scene] : {std::pair{"PlayButton", "ChapterSelect"}, std::pair{"BackButton", "MainMenu"}}) {
    SCOPED_TRACE(button);
    GarageGame g;
    g.Enter(0, 0);
    ASSERT_TRUE(g.Click(button));
    g.game.t.StepSeconds(0.5);
    EXPECT_TRUE(g.game.Loaded(scene));
    EXPECT_FALSE(g.game.Loaded("Garage"));
  }
}

// Settings, the mystery box and both store pages lie over the hidden garage and hand it back, hero
// and all, when they close.
TEST(GarageExits, ScreensOverTheGarageHandItBackWhenTheyClose) {
  struct Case {
    const char* button;
    const char* scene;
    const char* close;
  };
  const Case cases[] = {
      {"SettingsButton", "Settings", "CloseButton"},
      {"MysteryBoxButton", "MysteryBox", "MysteryBoxBack"},
      {"CoinBalancePlus", "Store", "BackButton"},
      {"GemBalancePlus", "Store", "BackButton"},
  };
  GarageGame g;
  g.Enter(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(g.Click(c.button));
    g.game.t.StepSeconds(0.5);
    EXPECT_TRUE(g.game.Loaded(c.scene));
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

namespace {

// A drag to the right across the hero turns it clockwise seen from above, 20 degrees blended by
// twenty times the frame time per frame moved; the same drag far from the hero turns nothing.
TEST(GarageTurning, DraggingAcrossTheHeroTurnsIt) {
  struct Case {
    bool onHero;
    float turned;  // degrees, after three moves at 30 frames a second
  };
  for (const Case& c : {Case{true, -40}, Case{false, 0}}) {
    SCOPED_TRACE(c.onHero);
    GarageGame g;
    g.Enter(0, 0);
    engine::UiSystem* ui = engine::UiSystem::Current();
    ui->Rebuild();
    const engine::Rect view = ui->ScreenRect(*g.garage().heroView);
    // Far from the hero: level with the view's bottom edge, two and a half views to its right.
    const engine::Vector2 start =
        c.onHero ? view.center() : engine::Vector2{view.center().x + 2.5f * view.width, view.y + view.height};
    engine::ScriptedInput& input = *g.game.input;
    const int64_t next = input.framesSampled() + 1;
    input.Touch(next, 0, engine::PointerPhase::Down, start);
    for (int i = 1; i <= 3; ++i) input.Touch(next + i, 0, engine::PointerPhase::Move, start + engine::Vector2{6.0f * i, 0});
    input.Touch(next + 4, 0, engine::PointerPhase::Up, start + engine::Vector2{18, 0});
    g.game.t.Step(6);
    const float yaw = g.garage().currentHero->transform().eulerAngles().y;
    const float signedYaw = yaw > 180 ? yaw - 360 : yaw;
    EXPECT_NEAR(signedYaw, c.turned, 1.0f);
  }
}

}  // namespace
