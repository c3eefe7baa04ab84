/*
 * Checks how a hero made from its template takes on its saved costume, stats and accessory. The
 * fixture registers a small catalogue and creates the inventory; a test then writes the saved
 * choices and only afterwards spawns the hero, which reads them as it starts. HeroCustomise
 * attaches the chosen accessory under the head, and the accessory's Item may then move it to
 * another place on the body. The last test runs Item alone on a short hierarchy.
 */
#include <gtest/gtest.h>

#include "content/templates/catalogue_content.h"
#include "core/saves/game_constants.h"
#include "core/catalogue/hero_customise.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/catalogue/inventory.h"
#include "core/catalogue/item.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// One name serves as both card name and prefab, so the attached model is called name plus (Clone).
AccessoryDef Accessory(const char* name, ECardType type,
                       ItemInfo::EquipArea area = ItemInfo::EquipArea::HEAD) {
  AccessoryDef def;
  def.card.accessoryName = def.card.accessoryPrefab = name;
  def.card.accessoryType = type;
  def.equipArea = area;
  return def;
}

// Upgrade entries pair a stat value with its cost, indexed by level. The order of the accessories
// matters, because a saved choice is an index within its rarity: Epic 0 is the Mohawk and Epic 1
// the Backpack.
CatalogueDef Catalogue() {
  CatalogueDef catalogue;
  HeroDef hero;
  hero.card.modelName = hero.card.modelPrefab = hero.info.heroName = "Skylar";
  hero.card.modelType = ECardType::Common;
  hero.info.healthUpgrades = {{90, 0}, {110, 40}};
  hero.info.punchPowerUpgrades = {{8, 0}};
  hero.info.kickPowerUpgrades = {{12, 0}, {15, 40}};
  hero.info.weaponDamageUpgrades = {{10, 0}};
  hero.info.costumeOptions = {Costume{}, Costume{}};
  // Costume 1 differs from costume 0 only here, which lets a test tell which one is worn.
  hero.info.costumeOptions[1].trousers = engine::Color::green();
  catalogue.heroes.push_back(hero);
  catalogue.accessories = {Accessory("Cap", ECardType::Common), Accessory("Mohawk", ECardType::Epic),
                           Accessory("Backpack", ECardType::Epic, ItemInfo::EquipArea::OTHERS)};
  return catalogue;
}

class HeroDressingTest : public testing::Test {
 protected:
  // Registration has to come first, since SpawnHero instantiates the Skylar template and the hero
  // looks up its accessory in the inventory.
  HeroDressingTest() {
    content::RegisterCatalogue(Catalogue());
    content::CreateInventory();
  }
  // A hero made from its template, after its first frame.
  engine::GameObject* SpawnHero() {
    engine::GameObject* hero = engine::Templates::Instantiate("Skylar");
    t.Step(2);
    return hero;
  }
  engine::GameObject* HeadParent(engine::GameObject* hero) {
    return hero->GetComponent<HeroCustomise>()->headParent.Get();
  }
  TestWorld t;
};

TEST_F(HeroDressingTest, TheHeroWearsTheSavedCostumeAndStartsWithItsSavedStats) {
  // Saved keys start with the hero's name, followed by the setting. They are written before the
  // spawn so that the hero finds them when it starts.
  t.store().SetInt("Skylarcostume", 1);
  t.store().SetInt("SkylarkickLevel", 1);
  engine::GameObject* hero = SpawnHero();
  EXPECT_EQ(hero->GetComponent<HeroCustomise>()->wornCostume.trousers, engine::Color::green());
  const HeroInfo& info = hero->GetComponent<HeroUpgrade>()->myHeroInfo;
  // Only the kick level was saved, so kick reads entry 1 of its table, 15, while health and punch
  // read entry 0, 90 and 8.
  EXPECT_EQ(info.currentHealth, 90);
  EXPECT_EQ(info.currentKickPower, 15);
  EXPECT_EQ(info.currentPunchPower, 8);
}

TEST_F(HeroDressingTest, TheSavedAccessoryIsAttachedToTheHead) {
  // The saved choice is a pair of rarity and index within that rarity; Epic with 0 selects the
  // Mohawk.
  GameConstants::CurrentAccessoryType = static_cast<int>(ECardType::Epic);
  GameConstants::CurrentAccessoryNumber = 0;
  engine::GameObject* hero = SpawnHero();
  auto* customise = hero->GetComponent<HeroCustomise>();
  ASSERT_NE(customise->accessoryModel.Get(), nullptr);
  engine::GameObject& model = *customise->accessoryModel;
  EXPECT_EQ(model.name, "Mohawk(Clone)");
  EXPECT_EQ(model.GetComponent<Item>()->itemInfo.ItemName, "Mohawk");
  EXPECT_EQ(model.transform().parent(), &HeadParent(hero)->transform());
  EXPECT_EQ(customise->accessoryData->accessoryName, "Mohawk");
}

TEST_F(HeroDressingTest, NoAccessoryIsAttachedForNoneOrAnIndexOutsideTheList) {
  // Common holds only the Cap at index 0, so 1 is past its end; -1 lies before the Epic list, and
  // Rare has no cards.
  const std::pair<ECardType, int> cases[] = {
      {ECardType::None, 0}, {ECardType::Common, 1}, {ECardType::Epic, -1}, {ECardType::Rare, 0}};
  for (const auto& [type, index] : cases) {
    GameConstants::CurrentAccessoryType = static_cast<int>(type);
    GameConstants::CurrentAccessoryNumber = index;
    engine::GameObject* hero = SpawnHero();
    EXPECT_EQ(HeadParent(hero)->transform().childCount(), 0) << static_cast<int>(type) << " " << index;
    EXPECT_EQ(hero->GetComponent<HeroCustomise>()->accessoryData, nullptr);
    // The hero is removed before the next round, so that one hero exists at a time.
    engine::Destroy(hero);
    t.Step();
  }
}

TEST_F(HeroDressingTest, AnAccessoryOfOtherPlacesMovesToTheFourthAncestorAtItsFixedPose) {
  GameConstants::CurrentAccessoryType = static_cast<int>(ECardType::Epic);
  // Epic 1 is the Backpack, the one accessory here whose equip area is OTHERS.
  GameConstants::CurrentAccessoryNumber = 1;
  engine::GameObject* hero = SpawnHero();
  engine::Transform& model = hero->GetComponent<HeroCustomise>()->accessoryModel->transform();
  engine::Transform* hips = hero->transform().Find("Hips");
  EXPECT_EQ(model.parent(), hips);
  EXPECT_NEAR(model.localPosition().x, Item::kOthersPosition.x, 1e-5f);
  EXPECT_NEAR(model.localPosition().y, Item::kOthersPosition.y, 1e-5f);
  EXPECT_NEAR(model.localPosition().z, Item::kOthersPosition.z, 1e-5f);
  const engine::Quaternion expected = engine::Quaternion::Euler(Item::kOthersRotation);
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
  // its absolute value is compared.
  EXPECT_NEAR(std::abs(engine::Quaternion::Dot(model.localRotation(), expected)), 1.0f, 1e-4f);
  // The size in the world stays 1 after the move to the new parent.
  EXPECT_NEAR(model.lossyScale().x, 1.0f, 1e-5f);
}

TEST(ItemTest, AShallowAnchorLeavesTheModelUnderTheHighestAncestor) {
  TestWorld t;
  engine::GameObject* root = engine::GameObject::Create("Root");
  // The model has just two ancestors, Anchor and Root, so the climb towards the fourth ends at
  // Root.
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", root);
  // A scaled root makes the size correction visible: the model needs a local scale of 0.5 to
  // measure 1 in the world.
  root->transform().SetLocalScale({2, 2, 2});
  engine::GameObject* model = engine::GameObject::Create("Pack(Clone)", anchor);
  model->AddComponent<Item>()->itemInfo.equipArea = ItemInfo::EquipArea::OTHERS;
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  loose->AddComponent<Item>()->itemInfo.equipArea = ItemInfo::EquipArea::OTHERS;
  t.Step();
  EXPECT_EQ(model->transform().parent(), &root->transform());
  EXPECT_NEAR(model->transform().lossyScale().x, 1.0f, 1e-5f);
  // Without a parent there is nothing to climb, and the object stays where it is.
  EXPECT_EQ(loose->transform().parent(), nullptr);
  // The item's name comes from the object's name with the (Clone) suffix removed.
  EXPECT_EQ(model->GetComponent<Item>()->itemInfo.ItemName, "Pack");
}

}  // namespace
