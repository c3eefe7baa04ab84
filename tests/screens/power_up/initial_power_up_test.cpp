/*
 * Opens a level with its power-up panel showing and checks what each way out of the panel does to
 * play, stock and gems. The tests press the panel's buttons, step the world and read the outcome
 * from GameConstants, the time scale and the hero. StepSeconds counts seconds outside the time
 * scale, so while the panel slows or stops time, less game time passes than is stepped. A test
 * that needs a particular stock sets it first; the others rely on the three weapons and three
 * boosts the fixture begins with.
 */
#include "screens/power_up/initial_power_up.h"

#include <gtest/gtest.h>

#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "screens/level_screens_fixture.h"

namespace {

using screens_test::LevelScreens;

class PowerUpTest : public LevelScreens {
 protected:
  explicit PowerUpTest(ads_test::Networks networks = {}) : LevelScreens(networks, 1, 1, 0.1) {}
  InitialPowerUp& panel() { return *hub().PowerUpUI(); }
  bool Open() { return panel().gameObject().activeInHierarchy(); }
  // Searches inside one page because both shortage pages have a button named "BuyButton"; the
  // result is null when the page has no button of that name.
  engine::GameObject* PageButton(const engine::Handle<engine::GameObject>& page, const char* name) {
    for (auto* button : page->GetComponentsInChildren<engine::Button>(true))
      if (button->gameObject().name == name) return &button->gameObject();
    return nullptr;
  }
  bool HeroArmed() { return hero() && hero()->currentWeapon != nullptr; }
};

TEST_F(PowerUpTest, DoingNothingStartsPlayAfterOneSecondOfGameTimeWithTheStockUntouched) {
  ASSERT_TRUE(Open());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), InitialPowerUp::kSlowMotion);
  EXPECT_FALSE(level().gameStarted);
  t.StepSeconds(1.5);  // 0.9 s of game time
  EXPECT_TRUE(Open());
  // Slow motion runs at 0.6, so the 1.8 s stepped by now make 1.08 s of game time, just past the
  // one-second wait.
  t.StepSeconds(0.3);
  EXPECT_FALSE(Open());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_TRUE(hub().GameUI()->gameObject().activeSelf());
  EXPECT_FALSE(level().gameStarted);
  t.StepSeconds(0.6);
  EXPECT_TRUE(level().gameStarted);
  EXPECT_EQ(GameConstants::WeaponCount, 3);
  EXPECT_EQ(GameConstants::BoostCount, 3);
  EXPECT_FALSE(GameConstants::gotStartUpBoost.Get());
}

TEST_F(PowerUpTest, TakingTheLastWeaponArmsTheHeroAndTheNextTapOpensTheShortagePage) {
  GameConstants::WeaponCount = 1;
  Click(panel().weaponButton);
  EXPECT_TRUE(HeroArmed());
  EXPECT_EQ(GameConstants::WeaponCount, 0);
  EXPECT_FALSE(Open());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

  // Disarms the hero and reopens the panel by hand, so the second tap differs from the first only
  // in finding the stock at zero.
  hero()->currentWeapon = nullptr;
  panel().gameObject().SetActive(true);
  Click(panel().weaponButton);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(panel().notEnoughWeapon->activeSelf());
  EXPECT_FALSE(panel().weaponButton->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  // At time scale 0 these five seconds add no game time, so the panel's one-second wait cannot run
  // out.
  t.StepSeconds(5);
  EXPECT_TRUE(Open()) << "no start of its own while the shortage page is up";
  EXPECT_FALSE(HeroArmed());
}

TEST_F(PowerUpTest, AWeaponThatCannotBeGivenTakesNothingFromTheStockOrTheGems) {
  engine::Destroy(&hero()->gameObject());
  t.Step();
  Click(panel().weaponButton);
  EXPECT_EQ(GameConstants::WeaponCount, 3);
  EXPECT_FALSE(Open()) << "play starts all the same";

  GameConstants::WeaponCount = 0;
  const int gems = GameConstants::gems;
  panel().gameObject().SetActive(true);
  Click(panel().weaponButton);
  Click(PageButton(panel().notEnoughWeapon, "BuyButton"));
  EXPECT_EQ(GameConstants::gems, gems);
  EXPECT_FALSE(Open());
}

struct GemCase {
  int gems;
  bool bought;  // else the store opens over the level
  int gemsAfter;
};
class RageWithGemsTest : public PowerUpTest, public ::testing::WithParamInterface<GemCase> {};

TEST_P(RageWithGemsTest, ARageBoostCostsThreeGemsAndIsNotSoldForLess) {
  const GemCase c = GetParam();
  // An empty stock makes the rage button open the shortage page instead of spending a boost.
  GameConstants::BoostCount = 0;
  GameConstants::gems = c.gems;
  Click(panel().rageButton);
  ASSERT_TRUE(panel().notEnoughRage->activeSelf());
  Click(PageButton(panel().notEnoughRage, "BuyButton"));
  EXPECT_EQ(GameConstants::gotStartUpBoost.Get(), c.bought);
  EXPECT_EQ(GameConstants::gems, c.gemsAfter);
  // The bought boost goes straight to the start-up flag and never passes through the stock.
  EXPECT_EQ(GameConstants::BoostCount, 0);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Store").valid(), !c.bought);
  if (c.bought) {
    EXPECT_FALSE(Open());
    return;
  }
  EXPECT_EQ(GameConstants::storeType.Get(), "gems");
  EXPECT_FALSE(hub().gameObject().activeSelf()) << "the level's interface makes way for the store";
  engine::SceneManager::UnloadScene("Store");
  t.Step(2);
  EXPECT_TRUE(hub().gameObject().activeSelf()) << "back from the store";
  EXPECT_TRUE(Open());
  EXPECT_TRUE(panel().notEnoughRage->activeSelf());
}

// Three gems is the exact price and leaves 0; seven leaves 7 - 3 = 4; two is one short, so nothing
// is taken and the store opens.
INSTANTIATE_TEST_SUITE_P(Prices, RageWithGemsTest,
                         ::testing::Values(GemCase{3, true, 0}, GemCase{7, true, 4}, GemCase{2, false, 2},
                                           GemCase{0, false, 0}));

TEST_F(PowerUpTest, AVideoEarnsTheItemAskedForLast) {
  GameConstants::WeaponCount = 0;
  GameConstants::BoostCount = 0;
  // One second stepped is only 0.6 s of game time, so the panel is still open for the click.
  t.StepSeconds(1);  // a video is ready
  Click(panel().weaponButton);
  Click(PageButton(panel().notEnoughWeapon, "WatchButton"));
  t.StepSeconds(2.5);
  EXPECT_TRUE(HeroArmed());
  EXPECT_FALSE(Open());
  EXPECT_EQ(GameConstants::WeaponCount, 0);
  EXPECT_FALSE(GameConstants::watchingAdForWeapon.Get());
}

class PowerUpFailedVideoTest : public PowerUpTest {
 protected:
  PowerUpFailedVideoTest() : PowerUpTest({true, true, true, engine::VideoResult::Skipped}) {}
};

TEST_F(PowerUpFailedVideoTest, AWeaponVideoThatDidNotPayLeavesNoFlagThatALaterRageVideoWouldPayAsAWeapon) {
  GameConstants::WeaponCount = 0;
  t.StepSeconds(1);
  panel().WatchAdForWeapon();
  t.StepSeconds(2.5);  // skipped: nothing paid
  EXPECT_FALSE(HeroArmed());
  panel().WatchAdForRage();
  // The second request has to clear the first one's flag, as the unpaid video did not lead to a
  // payment that would have used it up.
  EXPECT_FALSE(GameConstants::watchingAdForWeapon.Get());
  EXPECT_TRUE(GameConstants::watchingAdForRage.Get());
}

}  // namespace
