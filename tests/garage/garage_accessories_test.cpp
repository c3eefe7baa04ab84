#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/catalogue/inventory.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "garage/item_button.h"
#include "garage_fixture.h"

namespace {

using garage_testing::GarageGame;
using GC = GameConstants;

namespace {

struct UnlockCase {
  const char* card;
  int coins, gems;
  const char* price;
  int type;  // rarity saved once equipped
  bool bought;
  const char* store;
};

// Taps the card in the customise view and its unlock button, green or red, and checks the outcome.
void Unlock(const UnlockCase& c) {
  SCOPED_TRACE(std::string(c.card) + " " + c.price + (c.bought ? " bought" : " short"));
  GarageGame g;
  g.Enter(c.coins, c.gems);
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  EXPECT_FALSE(g.Shown("AccessoryCost")) << "no price before a card is tapped";
  ASSERT_TRUE(g.Click(c.card));
  EXPECT_EQ(g.Text("AccessoryPrice"), c.price);
  ASSERT_TRUE(g.Click(c.bought ? "UnlockAccessoryButton" : "UnlockAccessoryShortButton"));
  const int spent = c.bought ? std::stoi(c.price) : 0;
  EXPECT_EQ(GC::coins.Get(), c.coins - (c.type == 1 ? spent : 0));
  EXPECT_EQ(GC::gems.Get(), c.gems - (c.type == 2 ? spent : 0));
  EXPECT_EQ(GC::CurrentAccessoryType.Get(), c.bought ? c.type : 0);
  if (c.bought) {
    EXPECT_TRUE(g.garage().currentItem) << "the bought accessory is worn";
  }
  EXPECT_EQ(g.game.Loaded("Store"), !c.bought);
  if (c.bought)
    EXPECT_EQ(GC::selectedScreen.Get(), GC::AllScreens::GARAGE_CHARACTER_SELECT);
  else
    EXPECT_EQ(GC::storeType.Get(), c.store);
}

}  // namespace

// A locked accessory is bought in its own currency for its shown price, equipped, worn by the shown
// hero, and the garage returns to the characters view; short of it, the red button opens that
// currency's store page and nothing changes.
TEST(GarageAccessories, CoinAccessoriesUnlockForCoinsOrOpenTheCoinStore) {
  for (const UnlockCase& c : {UnlockCase{"ItemCardCap", 150, 0, "150", 1, true, ""},
                              UnlockCase{"ItemCardCap", 149, 500, "150", 1, false, "coins"}})
    Unlock(c);
}

TEST(GarageAccessories, GemAccessoriesUnlockForGemsOrOpenTheGemStore) {
  for (const UnlockCase& c : {UnlockCase{"ItemCardHeadphones", 0, 20, "20", 2, true, ""},
                              UnlockCase{"ItemCardHeadphones", 5000, 19, "20", 2, false, "gems"}})
    Unlock(c);
}

// A tapped card names its accessory in the player's language.
TEST(GarageAccessories, ATappedCardNamesItsAccessoryInThePlayersLanguage) {
  GarageGame g;
  auto& translations = g.game.t.world().SetService(std::make_unique<engine::Translations>());
  ASSERT_TRUE(translations.LoadFolder(BRAWLER_DATA_DIR "/i18n"));
  g.Enter(0, 0);
  translations.SetLanguage("German");
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  ASSERT_TRUE(g.Click("ItemCardCap"));
  EXPECT_EQ(g.Text("ItemName"), "Kappe");
}

// The bars carry the bonus of the accessory on the shown hero: previewed in the customise view,
// gone when only previewed, there once equipped. Mark's health is 100; the cap adds 5 %.
TEST(GarageAccessories, TheBarsCarryTheBonusOfWhatTheShownHeroWears) {
  GarageGame g;
  g.game.t.store().SetInt("CapCap", 1);
  g.Enter(0, 0);
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  ASSERT_TRUE(g.Click("ItemCardCap"));
  EXPECT_EQ(g.Text("HealthIncrementText"), "+5");
  ASSERT_TRUE(g.Click("CharactersTab"));
  EXPECT_EQ(g.Text("HealthValue"), "100") << "a previewed accessory leaves no bonus behind";
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  ASSERT_TRUE(g.Click("EquipAccessoryButton"));
  EXPECT_EQ(g.Text("HealthValue"), "105");
  ASSERT_TRUE(g.Click("HeroCardAdam"));
  EXPECT_EQ(g.Text("HealthValue"), "126") << "the bonus is a share of the shown hero's own health, 120";
}

// Equipped at start, an accessory is worn and ticked; the none button takes it off, saves nothing worn
// and leaves no card ticked.
TEST(GarageAccessories, TheNoneButtonTakesTheAccessoryOffAndClearsTheTicks) {
  GarageGame g;
  g.game.t.store().SetInt("BandanaBandana", 1);
  GC::CurrentAccessoryType = 1;
  GC::CurrentAccessoryNumber = 1;
  g.Enter(0, 0);
  ASSERT_TRUE(g.garage().currentItem);
  ItemButton* bandana = g.garage().accessoryButtons[1].Get();
  ASSERT_TRUE(bandana->confirmGameObject->activeSelf());
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  ASSERT_TRUE(g.Click("NoneAccessoryButton"));
  EXPECT_EQ(GC::CurrentAccessoryType.Get(), 0);
  EXPECT_FALSE(g.garage().currentItem);
  for (const auto& card : g.garage().accessoryButtons) EXPECT_FALSE(card->confirmGameObject->activeSelf());
}

// The last tapped card of one visit means nothing on the next one.
TEST(GarageAccessories, CardChoicesStartAfreshOnEachVisit) {
  GarageGame g;
  g.Enter(0, 0);
  ASSERT_TRUE(g.Click("AccessoriesTab"));
  ASSERT_TRUE(g.Click("ItemCardShades"));
  ASSERT_EQ(ItemButton::tempButtonIndex.Get(), 2);
  ASSERT_TRUE(g.Click("BackButton"));
  g.game.t.StepSeconds(1.5);
  ASSERT_TRUE(g.Click("CharactersButton"));
  g.game.t.StepSeconds(0.5);
  ASSERT_TRUE(g.game.Loaded("Garage"));
  EXPECT_EQ(ItemButton::tempButtonIndex.Get(), -1);
  EXPECT_EQ(ItemButton::currentSelectedButtonIndex.Get(), -1);
}

}  // namespace
