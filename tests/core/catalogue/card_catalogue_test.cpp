/*
 * Checks the card catalogue: drawing a random locked accessory, the saved unlock and notification
 * flags, lookups by rarity and index, and the single surviving Inventory. The fixture fills an
 * Inventory with a few accessories, and tests change ownership through the card setters. Those
 * flags live in the world's store and not in the card objects, so cards can be shared as const and
 * a fresh world starts from the defaults. Draws take their numbers from the world's random
 * generator, which a test can replace with a script.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/catalogue/inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "support/scripted_random.h"
#include "support/test_world.h"

using testing_support::ScriptedRandom;
using testing_support::TestWorld;

namespace {

std::shared_ptr<const AccessoryData> Accessory(std::string name, ECardType type,
                                               bool defaultUnlocked = false) {
  AccessoryData card;
  card.accessoryName = name;
  card.accessoryPrefab = name + "Model";
  card.accessoryType = type;
  card.defaultUnlocked = defaultUnlocked;
  return std::make_shared<const AccessoryData>(card);
}

// Name and prefab both enter the saved keys: for Mark the unlock flag is stored under
// MarkMarkModel and the notification under notificationMarkModel.
std::shared_ptr<const ModelData> Hero(std::string name, ECardType type, bool defaultUnlocked = false) {
  ModelData card;
  card.modelName = name;
  card.modelPrefab = name + "Model";
  card.modelType = type;
  card.defaultUnlocked = defaultUnlocked;
  return std::make_shared<const ModelData>(card);
}

class CardCatalogueTest : public testing::Test {
 protected:
  // Leaves three locked Common cards, one Epic card owned by default and an empty Rare list; the
  // tests below depend on these contents and on their order.
  CardCatalogueTest() {
    inventory = engine::GameObject::Create("Inventory")->AddComponent<Inventory>();
    for (const char* name : {"Cap", "Bandana", "Shades"})
      inventory->accessoryData.Add(ECardType::Common, Accessory(name, ECardType::Common));
    inventory->accessoryData.Add(ECardType::Epic, Accessory("Mohawk", ECardType::Epic, true));
  }
  TestWorld t;
  Inventory* inventory;
};

TEST_F(CardCatalogueTest, DrawPicksAmongLockedCardsInListOrderAndUnlocksNothing) {
  const auto& common = inventory->accessoryData.common;
  // Owning the middle card makes positions among the locked cards differ from positions in the
  // full list.
  common[1]->SetAccessoryUnlocked(true);
  t.world().SetRandom(std::make_unique<ScriptedRandom>(std::initializer_list<int>{1}));
  auto drawn = inventory->GetRandomLockedCommonAccessory();
  ASSERT_EQ(drawn, common[2]);  // locked cards are Cap, Shades; index 1 is Shades
  EXPECT_EQ(inventory->rewardAccessoryData, drawn);
  EXPECT_EQ(inventory->randomValue, 1);
  EXPECT_FALSE(drawn->AccessoryUnlocked());
}

TEST_F(CardCatalogueTest, WithOneCardLockedEveryDrawGivesThatCard) {
  const auto& common = inventory->accessoryData.common;
  common[0]->SetAccessoryUnlocked(true);
  common[1]->SetAccessoryUnlocked(true);
  // Repeated draws show that the outcome does not depend on the random number when one candidate
  // remains.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(inventory->GetRandomLockedCommonAccessory(), common[2]);
}

TEST_F(CardCatalogueTest, ARarityWithNothingLockedDrawsNoneAndClearsTheLastDraw) {
  // A successful draw comes first so that the null seen later proves the old reward was cleared
  // and not merely never set.
  inventory->GetRandomLockedCommonAccessory();
  ASSERT_NE(inventory->rewardAccessoryData, nullptr);
  EXPECT_EQ(inventory->GetRandomLockedEpicAccessory(), nullptr);  // its only card is owned by default
  EXPECT_EQ(inventory->rewardAccessoryData, nullptr);
  EXPECT_EQ(inventory->GetRandomLockedRareAccessory(), nullptr);  // empty list
}

TEST_F(CardCatalogueTest, FlagsReadTheirDefaultsUntilAValueIsStored) {
  auto hero = Hero("Mark", ECardType::Common, true);
  auto accessory = Accessory("Cap", ECardType::Common, true);
  EXPECT_TRUE(hero->ModelUnlocked());
  // With nothing stored, a model's notification reads true for this hero, owned by default, but
  // false for the locked Dan in the next test. The accessory's reads false even though it is owned
  // by default.
  EXPECT_TRUE(hero->ModelNotification());
  EXPECT_TRUE(accessory->AccessoryUnlocked());
  EXPECT_FALSE(accessory->AccessoryNotificaton());

  // A stored 0 wins over defaultUnlocked, which is true for this hero.
  hero->SetModelUnlocked(false);
  t.store().SetInt(accessory->UnlockedKey(), 2);  // only a stored 1 reads true
  EXPECT_FALSE(hero->ModelUnlocked());
  EXPECT_FALSE(accessory->AccessoryUnlocked());
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(t.store().GetInt("MarkMarkModel", -1), 0);
  EXPECT_EQ(hero->NotificationKey(), "notificationMarkModel");
}

TEST_F(CardCatalogueTest, MarkingSeenTouchesOnlyUnlockedCards) {
  auto locked = Hero("Dan", ECardType::Rare);
  auto owned = Hero("Julia", ECardType::Epic);
  owned->SetModelUnlocked(true);
  inventory->modelData.Add(ECardType::Rare, locked);
  inventory->modelData.Add(ECardType::Epic, owned);
  inventory->accessoryData.common[0]->SetAccessoryUnlocked(true);

  inventory->TurnOffAllModelNotification();
  inventory->TurnOffAllAccessoryNotification();
  // The flag has the sense of "seen": turning notifications off sets it to true for owned cards
  // and leaves locked ones false.
  EXPECT_TRUE(owned->ModelNotification());
  EXPECT_FALSE(locked->ModelNotification());
  EXPECT_TRUE(inventory->accessoryData.common[0]->AccessoryNotificaton());
  EXPECT_FALSE(inventory->accessoryData.common[1]->AccessoryNotificaton());
  EXPECT_TRUE(inventory->accessoryData.epic[0]->AccessoryNotificaton());  // owned by default
}

TEST_F(CardCatalogueTest, CardLookupsRefuseNoneAndIndicesOutsideTheList) {
  const auto& cards = inventory->AccessoryData();
  EXPECT_EQ(cards.Find(ECardType::Common, 2), cards.common[2]);
  // The Common list holds three cards, so 2 is the last valid index and 3 is one past the end.
  EXPECT_EQ(cards.Find(ECardType::Common, 3), nullptr);
  EXPECT_EQ(cards.Find(ECardType::Common, -1), nullptr);
  EXPECT_EQ(cards.Find(ECardType::None, 0), nullptr);
  EXPECT_EQ(cards.Find(static_cast<ECardType>(7), 0), nullptr);  // a damaged saved rarity

  UIGarageDataHandler colours;
  colours.epicGarage.selectionUpColor = engine::Color::red();
  EXPECT_EQ(colours.GetGarageData(ECardType::None), nullptr);
  ASSERT_NE(colours.GetGarageData(ECardType::Epic), nullptr);
  EXPECT_EQ(colours.GetGarageData(ECardType::Epic)->selectionUpColor, engine::Color::red());
  // The Rare entry reports its own rarity although the test never set it.
  EXPECT_EQ(colours.GetGarageData(ECardType::Rare)->garageType, ECardType::Rare);
}

TEST_F(CardCatalogueTest, TheFirstCatalogueSurvivesAndSetsTheFrameRateAndResolution) {
  // Must precede the step, since the resolution is derived from this size: 1000 by 500 becomes 800
  // by 400, both scaled by 0.8, which keeps the 2:1 shape.
  engine::Screen::SetSize(1000, 500);
  engine::GameObject* second = engine::GameObject::Create("Inventory2");
  second->AddComponent<Inventory>();
  // The step lets the second catalogue's removal finish before the lookup by name.
  t.Step();
  EXPECT_EQ(Inventory::instance.Get(), inventory);
  EXPECT_EQ(engine::GameObject::Find("Inventory2"), nullptr);
  EXPECT_EQ(engine::Screen::targetFrameRate(), 30);
  EXPECT_EQ(engine::Screen::resolutionWidth(), 800);
  EXPECT_EQ(engine::Screen::resolutionHeight(), 400);
}

}  // namespace
