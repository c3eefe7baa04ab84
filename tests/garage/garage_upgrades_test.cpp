#include <gtest/gtest.h>

#include <string>

#include "screens/language/localization_dont_destroy.h"
#include "garage_fixture.h"

namespace {

using garage_testing::GarageGame;
using GC = GameConstants;

// Mark's health climbs his table 100, 120, 150, 190, 240, 300 for 50, 120, 220, 350 and 500 coins; each
// shown price is what the next tap takes. At the top the price reads "maxedOut" and a tap spends
// nothing and opens no store.
TEST(GarageUpgrades, HealthClimbsItsTableToMaxedAtTheShownPrices) {
  GarageGame g;
  g.Enter(2000, 0);
  const int values[] = {120, 150, 190, 240, 300};
  int coins = 2000;
  for (int value : values) {
    SCOPED_TRACE(value);
    const int price = std::stoi(g.Text("HealthCost"));
    ASSERT_TRUE(g.Click("HealthUpgradeButton"));
    coins -= price;
    EXPECT_EQ(GC::coins.Get(), coins);
    EXPECT_EQ(g.Text("HealthValue"), std::to_string(value));
  }
  EXPECT_EQ(coins, 2000 - 1240);
  EXPECT_EQ(g.Text("HealthCost"), LocalizationDontDestroy::Translate("maxedOut"));
  EXPECT_FALSE(g.Shown("HealthIncrementText"));
  ASSERT_TRUE(g.Click("HealthUpgradeButton"));
  EXPECT_EQ(GC::coins.Get(), coins);
  EXPECT_FALSE(g.game.Loaded("Store"));
  EXPECT_EQ(g.shownHero().currentHealthLevel(), 5);
}

// Short of the next level's price, every stat leaves its level and the coins alone and opens the
// coin store, which hands the garage back when it closes.
TEST(GarageUpgrades, TooFewCoinsOpenTheCoinStore) {
  GarageGame g;
  g.Enter(49, 0);
  for (const char* stat : {"Health", "Punch", "Kick", "Weapon"}) {
    SCOPED_TRACE(stat);
    ASSERT_TRUE(g.Click(std::string(stat) + "UpgradeButton"));
    EXPECT_EQ(GC::coins.Get(), 49);
    EXPECT_TRUE(g.game.Loaded("Store"));
    EXPECT_EQ(GC::storeType.Get(), "coins");
    HeroInfo& mark = g.shownHero();
    EXPECT_EQ(mark.currentHealthLevel() + mark.currentPunchLevel() + mark.currentKickLevel() +
                  mark.currentWeaponLevel(),
              0);
    ASSERT_TRUE(g.Click("BackButton"));
    ASSERT_FALSE(g.game.Loaded("Store"));
  }
}

// A costume button dresses the hero and saves the choice; the worn costume's button cannot be tapped.
TEST(GarageUpgrades, CostumeButtonsSaveTheCostumeAndLockTheWornOne) {
  GarageGame g;
  g.Enter(0, 0);
  EXPECT_FALSE(g.Interactable("CostumeButton1"));
  ASSERT_TRUE(g.Click("CostumeButton3"));
  EXPECT_EQ(g.shownHero().currentCostume(), 2);
  EXPECT_EQ(g.game.t.store().GetInt("Markcostume", -1), 2);
  EXPECT_FALSE(g.Interactable("CostumeButton3"));
  EXPECT_TRUE(g.Interactable("CostumeButton1"));
}

}  // namespace
