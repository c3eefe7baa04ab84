/*
 * Checks how many coins a level's kills pay, what upgrades a purse buys and what the shipped
 * levels before a given one add up to. The first test computes on a hand-made level, the second
 * buys for a hand-made hero and reads the result back from the settings store, and the third runs
 * on the game's own data.
 */
#include "balance/progress_upgrades.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/data/level_def.h"
#include "core/catalogue/hero_info.h"
#include "core/saves/game_constants.h"
#include "support/test_world.h"

namespace {

content::SpawnerDef Spawner(int count, int coins) {
  content::SpawnerDef spawner;
  spawner.count = count;
  spawner.maxCoinsRewards = coins;
  return spawner;
}

// Two waves: two fighters of 7 coins, then a boss of no coins of its own (a kill pays at least 1)
// that calls three helpers of 2 coins.
content::LevelDef TwoWaves() {
  content::LevelDef level;
  level.waves.resize(2);
  level.waves[0].spawners.push_back(Spawner(2, 7));
  content::SpawnerDef boss = Spawner(1, 0);
  // The summons are optional, so they must be created before a spawner can be added to them.
  boss.summons.emplace();
  boss.summons->spawners.push_back(Spawner(3, 2));
  level.waves[1].spawners.push_back(boss);
  return level;
}

TEST(LevelKillCoinsTest, EveryKillPaysItsSpawnersCoinsTimesTheDifficultysRankPlusOne) {
  const content::LevelDef level = TwoWaves();
  const struct {
    ELevelType difficulty;
    // On EASY the fighters pay 2 x 7 = 14, the boss 1 and its helpers 3 x 2 = 6, which makes 21;
    // MEDIUM doubles that and HARD triples it.
    int coins;
  } cases[] = {{ELevelType::EASY, 21}, {ELevelType::MEDIUM, 42}, {ELevelType::HARD, 63}};
  for (const auto& c : cases) EXPECT_EQ(balance::LevelKillCoins(level, c.difficulty), c.coins) << LevelTypeName(c.difficulty);
}

class BuyUpgradesTest : public testing::Test {
 protected:
  BuyUpgradesTest() {
    hero.heroName = "Mark";
    // The second number of each pair is the price of that level, and level 0 is free. Buying
    // everything costs 170 for health, 40 for punch and 90 for kick, 300 in all.
    hero.healthUpgrades = {{100, 0}, {120, 50}, {150, 120}};
    hero.punchPowerUpgrades = {{10, 0}, {12, 40}};
    hero.kickPowerUpgrades = {{14, 0}, {16, 30}, {19, 60}};
  }
  testing_support::TestWorld t;
  HeroInfo hero;
};

TEST_F(BuyUpgradesTest, TheCheapestNextLevelIsBoughtUntilNoneIsAffordable) {
  const struct {
    int coins;
    // In order: health, punch and kick levels, then coins left.
    balance::Purchases bought;
  } cases[] = {
      {0, {0, 0, 0, 0}},
      {29, {0, 0, 0, 29}},
      {100, {0, 1, 1, 30}},     // kick 30, punch 40; then kick 60 and health 50 are out of reach
      {190, {1, 1, 2, 10}},     // kick 30, punch 40, health 50, kick 60
      {1000, {2, 1, 2, 700}},   // every table bought out
  };
  for (const auto& c : cases) {
    // The rows share one store, so levels saved by one row would otherwise be the starting point
    // of the next.
    for (const char* key : {"MarkhealthLevel", "MarkpunchLevel", "MarkkickLevel"}) t.store().SetInt(key, 0);
    const balance::Purchases bought = balance::BuyUpgrades(hero, c.coins);
    EXPECT_EQ(bought.health, c.bought.health) << c.coins;
    EXPECT_EQ(bought.punch, c.bought.punch) << c.coins;
    EXPECT_EQ(bought.kick, c.bought.kick) << c.coins;
    EXPECT_EQ(bought.coinsLeft, c.bought.coinsLeft) << c.coins;
    // The default of -1 tells a level that was never saved from a saved 0.
    EXPECT_EQ(t.store().GetInt("MarkkickLevel", -1), c.bought.kick) << "saved, " << c.coins;
    EXPECT_EQ(GameConstants::coins.Get(), c.bought.coinsLeft) << "saved, " << c.coins;
  }
}

TEST(CoinsBeforeTest, TheShippedLevelsBeforeABossPayItsDifficultysShare) {
  testing_support::TestWorld t;
  ASSERT_TRUE(content::RegisterAll(content::DataFolder()).empty());
  std::string error;
  // No level comes before the first one, so there is nothing to earn.
  EXPECT_EQ(balance::CoinsBefore({0, 1}, ELevelType::MEDIUM, &error), 0);
  const int easy = balance::CoinsBefore({3, 12}, ELevelType::EASY, &error);
  EXPECT_GT(easy, balance::CoinsBefore({3, 6}, ELevelType::EASY, &error));
  // The same factor as for a single level: MEDIUM pays twice what EASY does.
  EXPECT_EQ(balance::CoinsBefore({3, 12}, ELevelType::MEDIUM, &error), 2 * easy);
  EXPECT_EQ(error, "");
}

}  // namespace
