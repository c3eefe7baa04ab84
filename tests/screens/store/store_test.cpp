#include <gtest/gtest.h>

#include <functional>

#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/random.h"
#include "engine/store/settings.h"
#include "engine/store/sqlite_settings_store.h"
#include "screens/menu_game.h"
#include "screens/store/ui_store_handler.h"
#include "screens/store/ui_store_item_handler.h"
#include "screens/ui_click.h"
#include "support/kill_at_random.h"
#include "support/temp_folder.h"

namespace {

using GC = GameConstants;
using screens_testing::ClickOnScreen;
using screens_testing::MenuGame;

// The menus started as a player starts them, then the store opened on the tab a caller asks for.
struct StoreGame {
  explicit StoreGame(const char* tab) {
    game.Boot();
    GC::storeType = tab;
    SceneLoader::instance->LoadScene("BG", "Store", SceneLoader::ALLLoadSceneMode::ADDITIVE);
    game.t.StepSeconds(1);
  }
  UIStoreHandler& store() { return *UIStoreHandler::instance; }
  UIStoreItemHandler& pack(int i) { return *store().coinStoreItems[static_cast<std::size_t>(i)]; }
  bool TapPrice(int i) { return ClickOnScreen(game.t, pack(i).priceButtonGameObject.Get()); }

  MenuGame game;
};

// The 1500-coin pack costs 50 gems: its price shows 50, a tap with too few gems opens the gems tab,
// and each confirmed tap takes exactly the shown price once.
TEST(StoreTest, ACoinPackTakesItsShownPriceOncePerConfirmationAndOnlyWhenAffordable) {
  struct Case {
    int gems, purchases, gemsLeft;
  } cases[] = {{49, 0, 49}, {50, 1, 0}, {120, 2, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    StoreGame s("coins");
    GC::gems = c.gems;
    const int coins = GC::coins;
    ASSERT_EQ(s.pack(2).priceTextElement->text(), "50");
    for (int bought = 0; bought <= c.purchases; ++bought) {
      ASSERT_TRUE(s.TapPrice(2));
      s.game.t.Step();
      if (bought == c.purchases) break;
      ASSERT_TRUE(s.game.Shown("CoinConfirmPanel"));
      ASSERT_TRUE(s.game.Click("YesButton"));
      // A second yes of the same confirmation, however fast, buys nothing more.
      s.store().OnClickCoinConfirmPanelYesButton();
      EXPECT_FALSE(s.game.Shown("CoinConfirmPanel")) << "the confirmation closes on yes";
    }
    EXPECT_TRUE(s.game.Shown("GemsContent")) << "short of gems, the store shows the gems";
    EXPECT_FALSE(s.game.Shown("CoinConfirmPanel"));
    EXPECT_EQ(GC::gems.Get(), c.gemsLeft);
    EXPECT_EQ(GC::coins.Get(), coins + 1500 * c.purchases);
    EXPECT_EQ(s.store().coinsText->text(), std::to_string(GC::coins.Get()));
  }
}

TEST(StoreTest, TheGemsTabSellsNothingAndBackLeavesTheScreenUnder) {
  StoreGame s("gems");
  EXPECT_TRUE(s.game.Shown("GemsContent"));
  EXPECT_FALSE(s.game.Shown("CoinsContent"));
  for (const auto& entry : s.store().gemStoreItems)
    EXPECT_FALSE(entry->priceButtonGameObject) << "not for sale";
  ASSERT_TRUE(s.game.Click("CoinsTab"));
  EXPECT_TRUE(s.game.Shown("CoinsContent"));
  GC::someSceneToTheStore = "win";
  ASSERT_TRUE(s.game.Click("BackButton"));
  s.game.t.Step(2);
  EXPECT_FALSE(s.game.Loaded("Store"));
  EXPECT_TRUE(s.game.Loaded("BG"));
  EXPECT_EQ(GC::someSceneToTheStore.Get(), "");
}

// A player buying the 250-coin pack for 10 gems again and again through the store's buttons, on a
// real save file, killed at a random moment: the reopened save holds the gems and the coins of every
// purchase together, or of none.
TEST(StoreTest, AKillDuringAPurchaseKeepsBothSidesOrNeither) {
  engine::SeededRandom killPoints(11);
  for (int round = 0; round < 3; ++round) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "settings.db";
    const int told = testing_support::RunUntilKilled(
        [&](const std::function<void(int)>& tell) {
          MenuGame game;
          engine::InstallSettings(game.t.world(), engine::SqliteSettingsStore::Open(file));
          GC::gems = 100000;
          GC::coins = 0;
          game.Boot();
          GC::storeType = "coins";
          SceneLoader::instance->LoadScene("BG", "Store", SceneLoader::ALLLoadSceneMode::ADDITIVE);
          game.t.StepSeconds(1);
          for (int done = 1;; ++done) {
            UIStoreItemHandler& pack = *UIStoreHandler::instance->coinStoreItems[0];
            if (!ClickOnScreen(game.t, pack.priceButtonGameObject.Get()) || !game.Click("YesButton")) return;
            tell(done);
          }
        },
        killPoints.Range(3, 40), killPoints.Range(0, 20000));
    ASSERT_GE(told, 0) << "the buyer stopped by itself";

    testing_support::TestWorld t;
    engine::InstallSettings(t.world(), engine::SqliteSettingsStore::Open(file));
    const int spent = 100000 - GC::gems.Get();
    EXPECT_EQ(spent % 10, 0) << "round " << round;
    EXPECT_EQ(GC::coins.Get(), spent / 10 * 250) << "round " << round;
    EXPECT_GE(spent / 10, told);
  }
}

}  // namespace
