/*
 * Checks how HeroInfo turns saved levels into stats and sells upgrades for coins. Upgrade tables
 * are lists of value and cost pairs indexed by level, and the level reached is saved under a key
 * that begins with the hero's name. A purchase takes the coins, saves the new level and updates a
 * cached copy in the object. Tests set the coins and saved levels first, then compare the object,
 * the coins and the store.
 */
#include "core/catalogue/hero_info.h"

#include <gtest/gtest.h>

#include "core/saves/game_constants.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Only the health table varies between callers. The fractional 12.9 and 20.5 are there to show
// where stats are truncated.
HeroInfo Hero(std::vector<engine::Vector2> health) {
  HeroInfo info;
  info.heroName = "Mark";
  info.healthUpgrades = std::move(health);
  info.punchPowerUpgrades = {{10, 0}, {12.9f, 40}};
  info.kickPowerUpgrades = {{14, 0}, {16, 30}, {19, 60}};
  info.weaponDamageUpgrades = {{20.5f, 0}};
  return info;
}

class HeroInfoTest : public testing::Test {
 protected:
  TestWorld t;
  // Health is 100 at level 0, 120 at level 1 for 50 coins, and 150 at level 2 for 120 coins.
  HeroInfo hero = Hero({{100, 0}, {120, 50}, {150, 120}});
  // Returns -1 while no level has been saved, which differs from a saved level 0.
  int SavedHealthLevel() { return t.store().GetInt("MarkhealthLevel", -1); }
};

TEST_F(HeroInfoTest, TheWorkedExampleBuysOneLevelAndThenRunsShortOfCoins) {
  GameConstants::coins = 60;
  // The gain is the difference between neighbouring entries, 120 - 100 = 20. The purchase costs 50
  // and leaves 10 of the 60 coins.
  EXPECT_EQ(hero.GetNextUpgradedHealth(), 20);
  EXPECT_EQ(hero.CostForNextHealthUpgrade(), 50);
  EXPECT_TRUE(hero.UpgradeHeroHealth());
  EXPECT_EQ(GameConstants::coins.Get(), 10);
  EXPECT_EQ(SavedHealthLevel(), 1);
  EXPECT_EQ(hero.currentHealthLevelLocal, 1);

  EXPECT_EQ(hero.CostForNextHealthUpgrade(), 120);
  // 10 coins do not cover 120, so neither the coins nor the saved level may change.
  EXPECT_FALSE(hero.UpgradeHeroHealth());
  EXPECT_EQ(GameConstants::coins.Get(), 10);
  EXPECT_EQ(SavedHealthLevel(), 1);

  hero.SetCurrentHealthLevel(2);
  GameConstants::coins = 1000;
  // At the last level gain and cost both read 0. That cost does not mean a free upgrade, as the
  // purchase is refused.
  EXPECT_EQ(hero.GetNextUpgradedHealth(), 0);
  EXPECT_EQ(hero.CostForNextHealthUpgrade(), 0);
  EXPECT_FALSE(hero.UpgradeHeroHealth());
  EXPECT_EQ(GameConstants::coins.Get(), 1000);
  EXPECT_FLOAT_EQ(hero.GetMaxHealth(), 150);
}

TEST_F(HeroInfoTest, CoinsExactlyCoveringTheCostBuyTheLevel) {
  GameConstants::coins = 30;
  EXPECT_TRUE(hero.UpgradeHeroKick());
  EXPECT_EQ(GameConstants::coins.Get(), 0);
  EXPECT_EQ(t.store().GetInt("MarkkickLevel", -1), 1);
  EXPECT_EQ(hero.currentKickLevel(), 1);
}

TEST_F(HeroInfoTest, AOneEntryTableStaysAtLevelZero) {
  GameConstants::coins = 1000;
  EXPECT_FALSE(hero.UpgradeHeroWeapon());
  EXPECT_EQ(hero.currentWeaponLevel(), 0);
  EXPECT_FLOAT_EQ(hero.GetMaxWeponDamage(), 20.5f);
  EXPECT_EQ(GameConstants::coins.Get(), 1000);
}

TEST_F(HeroInfoTest, StatsComeFromTheSavedLevelsTruncated) {
  t.store().SetInt("MarkhealthLevel", 2);
  t.store().SetInt("MarkpunchLevel", 1);
  t.store().SetInt("MarkkickLevel", 1);
  hero.AssignStatsFromSaveData();
  EXPECT_EQ(hero.currentHealth, 150);
  // 12.9 becomes 12 and 20.5 becomes 20 here, whereas GetMaxWeponDamage keeps the fraction.
  EXPECT_EQ(hero.currentPunchPower, 12);
  EXPECT_EQ(hero.currentKickPower, 16);
  EXPECT_EQ(hero.currentWeaponDamage, 20);
  EXPECT_EQ(hero.currentHealthLevelLocal, 2);
}

TEST_F(HeroInfoTest, SavedLevelsOutsideTheTablesReadAsTheNearestLevel) {
  struct Case {
    int saved;
    int health;
    bool canBuy;
  };
  // 7 reads as the top level, 2, with nothing left to buy; -3 reads as level 0, from which a
  // purchase works.
  for (const Case c : {Case{7, 150, false}, Case{-3, 100, true}, Case{2, 150, false}}) {
    t.store().SetInt("MarkhealthLevel", c.saved);
    GameConstants::coins = 1000;
    hero.AssignStatsFromSaveData();
    EXPECT_EQ(hero.currentHealth, c.health) << c.saved;
    EXPECT_EQ(hero.UpgradeHeroHealth(), c.canBuy) << c.saved;
  }
}

TEST_F(HeroInfoTest, EmptyTablesReadAsZeroAndCannotBeBought) {
  HeroInfo empty;
  empty.heroName = "Ghost";
  GameConstants::coins = 1000;
  empty.AssignStatsFromSaveData();
  EXPECT_EQ(empty.currentHealth, 0);
  EXPECT_FLOAT_EQ(empty.GetMaxPunchPower(), 0);
  EXPECT_EQ(empty.GetNextUpgradedKick(), 0);
  EXPECT_EQ(empty.CostForNextWeaponUpgrade(), 0);
  EXPECT_FALSE(empty.UpgradeHeroHealth());
  EXPECT_EQ(empty.CurrentCostumeOption(), nullptr);
  EXPECT_EQ(GameConstants::coins.Get(), 1000);
}

TEST_F(HeroInfoTest, TwoCopiesOfOneHeroChargeForTheLevelTheyRaise) {
  // The copy has its own cached level but the same hero name, so both objects share one saved
  // level.
  HeroInfo garageCopy = hero;
  GameConstants::coins = 200;
  garageCopy.AssignStatsFromSaveData();
  hero.AssignStatsFromSaveData();
  ASSERT_TRUE(garageCopy.UpgradeHeroHealth());  // level 1 for 50
  ASSERT_TRUE(hero.UpgradeHeroHealth());        // its cache still says 0; level 2 costs 120
  // 200 - 50 - 120 = 30. Pricing by the stale cache would have charged 50 twice and left 100.
  EXPECT_EQ(GameConstants::coins.Get(), 30);
  EXPECT_EQ(SavedHealthLevel(), 2);
}

TEST_F(HeroInfoTest, TheCostumeIndexIsClampedToTheOptions) {
  hero.costumeOptions = {Costume{}, Costume{}, Costume{}};
  hero.costumeOptions[1].shirt = engine::Color::red();
  hero.costumeOptions[2].shirt = engine::Color::blue();
  // Option 0 keeps the default white shirt: 9 is read as the last option, 2, and -4 as option 0.
  const std::pair<int, engine::Color> cases[] = {
      {1, engine::Color::red()}, {9, engine::Color::blue()}, {-4, engine::Color::white()}};
  for (const auto& [saved, shirt] : cases) {
    hero.SetCurrentCostume(saved);
    ASSERT_NE(hero.CurrentCostumeOption(), nullptr);
    EXPECT_EQ(hero.CurrentCostumeOption()->shirt, shirt) << saved;
  }
  // The limit applies on reading; the store keeps the number as it was given.
  EXPECT_EQ(t.store().GetInt("Markcostume", 0), -4);
}

}  // namespace
