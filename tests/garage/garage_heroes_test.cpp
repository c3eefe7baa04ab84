#include <gtest/gtest.h>

#include <memory>

#include "core/catalogue/inventory.h"
#include "engine/net/http_client.h"
#include "engine/ui/rect_transform.h"
#include "garage/hero_button.h"
#include "garage_fixture.h"
#include "support/time_server.h"

namespace {

using garage_testing::GarageGame;
using GC = GameConstants;

// A locked hero is bought for its shown price with enough coins, then plays; short of coins, the red
// button leads to the coin store and nothing is spent.
TEST(GarageHeroes, UnlockForTheShownPriceOrOpenTheCoinStore) {
  struct Case {
    int coins;
    bool bought;
  };
  for (const Case& c : {Case{500, true}, Case{499, false}}) {
    SCOPED_TRACE(c.coins);
    GarageGame g;
    g.Enter(c.coins, 0);
    ASSERT_TRUE(g.Click("HeroCardAdam"));
    EXPECT_EQ(g.Text("UnlockCost"), "500");
    EXPECT_EQ(g.Shown("UnlockHeroShortButton"), !c.bought);
    ASSERT_TRUE(g.Click(c.bought ? "UnlockHeroButton" : "UnlockHeroShortButton"));
    EXPECT_EQ(GC::coins.Get(), c.bought ? 0 : c.coins);
    EXPECT_EQ(GC::selectedHero.Get(), c.bought ? "Adam" : "Mark");
    EXPECT_EQ(GC::CurrentModelNumber.Get(), c.bought ? 2 : 0);
    EXPECT_EQ(Inventory::instance->ModelData().Find(ECardType::Common, 2)->ModelUnlocked(), c.bought);
    EXPECT_EQ(g.game.Loaded("Store"), !c.bought);
    if (c.bought) {
      EXPECT_TRUE(g.Shown("PlayButton"));
      EXPECT_FALSE(g.Interactable("HeroCardAdam")) << "the hero who plays has its card chosen";
    } else {
      EXPECT_EQ(GC::storeType.Get(), "coins");
      EXPECT_FALSE(g.Shown("GarageInterface")) << "the store lies over a hidden garage";
    }
  }
}

// Previewing another hero offers to equip it; leaving the view brings back the equipped hero with
// its card and list place, so equipping afterwards saves the hero actually shown.
TEST(GarageHeroes, BackBringsBackTheEquippedHeroAndEquipSavesTheShownOne) {
  GarageGame g;
  g.Enter(0, 0);
  ASSERT_TRUE(g.Click("HeroCardSkylar"));
  EXPECT_TRUE(g.Shown("EquipHeroButton"));
  EXPECT_FALSE(g.Shown("PlayButton"));
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  ASSERT_TRUE(g.Click("CharactersTab"));
  EXPECT_EQ(g.shownHero().heroName, "Mark");
  EXPECT_EQ(g.garage().currentModelNumber, 0);
  EXPECT_EQ(g.garage().currentModelButtonIndex, 0);
  EXPECT_TRUE(g.Shown("PlayButton"));
  ASSERT_TRUE(g.Click("HeroCardSkylar"));
  ASSERT_TRUE(g.Click("EquipHeroButton"));
  EXPECT_EQ(GC::selectedHero.Get(), "Skylar");
  EXPECT_EQ(GC::CurrentModelNumber.Get(), 1);
  EXPECT_EQ(GC::CurrentModelType.Get(), static_cast<int>(ECardType::Common));
}

// The saved hero is shown at start with its card chosen and the strip three cards before it; a save
// that names no card shows the first unlocked hero and saves it.
TEST(GarageHeroes, StartShowsTheSavedHeroOrFallsBackToTheFirstUnlockedOne) {
  struct Case {
    int type, number;
    const char* shown;
    int card;
    float contentX;
  };
  // Eight cards on a 1920-wide interface: the strip never scrolls past 8 * 320 + 20 - 1920 = 660.
  for (const Case& c : {Case{2, 1, "Julia", 5, -640}, Case{3, 7, "Mark", 0, 0}}) {
    SCOPED_TRACE(c.shown);
    GarageGame g;
    g.game.t.store().SetInt("JuliaJulia", 1);
    g.game.t.store().SetInt("notificationJulia", 1);
    g.Enter(0, 0, false, c.type, c.number);
    EXPECT_EQ(g.shownHero().heroName, c.shown);
    EXPECT_EQ(g.garage().selectedModelButtonIndex, c.card);
    EXPECT_FALSE(g.Interactable(std::string("HeroCard") + c.shown));
    EXPECT_FLOAT_EQ(g.garage().characterScrollRectContainer->anchoredPosition.x, c.contentX);
    if (c.number != 7) continue;
    EXPECT_EQ(GC::selectedHero.Get(), "Mark") << "the fallback is saved";
    EXPECT_EQ(GC::CurrentModelType.Get(), 1);
    EXPECT_EQ(GC::CurrentModelNumber.Get(), 0);
  }
}

// A hero won as a reward shows how it is won instead of a price, and cannot be equipped before it
// is won, although it has no coin price.
TEST(GarageHeroes, AHeroWonAsARewardShowsHowItIsWon) {
  GarageGame g;
  g.Enter(5000, 0);
  g.garage().ScrollCharacterPanelWithoutTween(660);
  g.game.t.Step();
  ASSERT_TRUE(g.Click("HeroCardDan"));
  EXPECT_TRUE(g.Shown("UnlockRewardText"));
  EXPECT_FALSE(g.Shown("UnlockHeroButton"));
  EXPECT_FALSE(g.Shown("UnlockHeroShortButton"));
  EXPECT_FALSE(g.Shown("EquipHeroButton"));
}

// A hero just won plays its card's unlock at start, with the strip brought to it; the hand-off is
// cleared whether or not a card matched it, so a stale one is not replayed at every visit.
TEST(GarageHeroes, AHeroJustWonIsUnveiledOnceAndTheHandOffIsCleared) {
  struct Case {
    int number;
    int card;  // -1: no card matches
  };
  for (const Case& c : {Case{0, 6}, Case{9, -1}}) {
    SCOPED_TRACE(c.number);
    GarageGame g;
    GC::TempModelType = ECardType::Rare;
    GC::TempModelNumber = c.number;
    g.game.t.store().SetInt("DanDan", 1);
    g.Enter(0, 0);
    EXPECT_EQ(GC::TempModelNumber.Get(), -1);
    EXPECT_EQ(GC::TempModelType.Get(), ECardType::None);
    EXPECT_EQ(g.garage().rewardButtonIndex, c.card);
    if (c.card == -1) continue;
    EXPECT_EQ(g.shownHero().heroName, "Dan") << "the unveiling shows the hero won";
    EXPECT_FLOAT_EQ(g.garage().characterScrollRectContainer->anchoredPosition.x, -660);
  }
}

// The main menu's accessories button opens the garage on its customise view.
TEST(GarageHeroes, TheAccessoriesButtonOfTheMainMenuOpensTheCustomiseView) {
  GarageGame g;
  g.Enter(0, 0);
  ASSERT_TRUE(g.Click("BackButton"));
  g.game.t.StepSeconds(1.5);
  ASSERT_TRUE(g.Click("AccessoriesButton"));
  g.game.t.StepSeconds(0.5);
  ASSERT_TRUE(g.game.Loaded("Garage"));
  EXPECT_TRUE(g.Shown("CustomisePanel"));
  EXPECT_TRUE(g.garage().accessoryPanelActive);
  EXPECT_FALSE(g.Shown("PlayButton"));
  EXPECT_TRUE(g.Shown("CharactersTab"));
}

// The daily login opens over the garage from the second launch after the tutorial on.
TEST(GarageHeroes, TheDailyLoginOpensOverTheGarageOnLaterLaunches) {
  for (bool later : {false, true}) {
    GarageGame g;
    // Online, so that the daily login gets its day and stays open to offer it.
    auto server = std::make_unique<testing_support::TimeServer>();
    server->SetTime("2026-03-10T10:00:00Z");
    engine::InstallHttpClient(g.game.t.world(), std::move(server));
    g.Enter(0, 0, later);
    EXPECT_EQ(g.game.Loaded("DailyLogin"), later);
  }
}

}  // namespace
