/*
 * Checks the shipped card and weapon data, the templates it names, and the messages the loaders
 * give for faulty text. Tests on shipped data share one catalogue that is loaded once, and those
 * that look up templates register the catalogue first. Tests on faults build small card sets or
 * JSON texts in memory, so each case holds just the fault it is about and no file has to be
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/catalogue_content.h"
#include "core/saves/card_key_check.h"
#include "content/data/catalogue_loader.h"
#include "core/catalogue/inventory.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Loads the catalogue on the first call and hands out the same object afterwards. Load errors
// become failures of whichever test calls first; if there is no value, an empty catalogue stands
// in, so callers can still take card lists from it and fail on their own checks.
const CatalogueDef& Shipped() {
  static const CatalogueDef catalogue = [] {
    auto loaded = LoadCatalogue(BRAWLER_DATA_DIR);
    for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
    return loaded.value.value_or(CatalogueDef{});
  }();
  return catalogue;
}

TEST(CatalogueDataTest, TheShippedCatalogueLoadsWithTheFirstRunPairOwned) {
  TestWorld t;
  const ModelDataHandler heroes = HeroCards(Shipped());
  // Has to stop the test when it fails, because the lines below index cards 0 and 1.
  ASSERT_GE(heroes.common.size(), 2u);
  EXPECT_EQ(heroes.common[0]->modelName, "Mark");
  EXPECT_EQ(heroes.common[1]->modelName, "Skylar");
  for (int i : {0, 1}) {
    EXPECT_TRUE(heroes.common[static_cast<size_t>(i)]->ModelUnlocked());
    EXPECT_TRUE(heroes.common[static_cast<size_t>(i)]->ModelNotification());
  }
  const AccessoryDataHandler accessories = AccessoryCards(Shipped());
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    EXPECT_GE(heroes.Of(type).size(), 2u) << static_cast<int>(type);
    EXPECT_GE(accessories.Of(type).size(), 2u) << static_cast<int>(type);
    for (const auto& card : heroes.Of(type)) {
      // A card is either owned from the start or won as a reward, not both.
      EXPECT_FALSE(card->defaultUnlocked && card->unlockFromReward) << card->modelName;
      // No test step has unlocked anything, so the unlocked state must equal the card's default.
      EXPECT_FALSE(card->ModelUnlocked() != card->defaultUnlocked) << card->modelName;
    }
  }
  EXPECT_TRUE(CheckCardKeys(heroes, accessories).empty());
}

TEST(CatalogueDataTest, EveryWeaponNameMapsToAPickUpTemplateThatExists) {
  TestWorld t;
  // The templates must be registered before the inventory is created and before Exists is asked
  // about them.
  ASSERT_TRUE(content::RegisterCatalogue(BRAWLER_DATA_DIR).empty());
  const Inventory& inventory = *content::CreateInventory()->GetComponent<Inventory>();
  // Sixteen names have a pick-up; "Knife" and "Knife01" lead to the same one. The last three show
  // that lookup is exact: a different case, a trailing blank or an empty name gives an empty
  // string, not a near match.
  const std::pair<const char*, const char*> names[] = {{"Gun", "PickupGun"},
                                                       {"Revolver", "PickupRevolver"},
                                                       {"Pistol", "PickupPistol"},
                                                       {"WW2_Pistol", "PickupWW2_Pistol"},
                                                       {"BaseballBat", "PickupBaseballBat"},
                                                       {"Crowbar", "PickupCrowbar"},
                                                       {"Axe", "PickupAxe"},
                                                       {"Machete", "PickupMachete"},
                                                       {"Pan", "PickupPan"},
                                                       {"Pickaxe", "PickupPickaxe"},
                                                       {"Knife", "PickupKnife01"},
                                                       {"Knife01", "PickupKnife01"},
                                                       {"Knife02", "PickupKnife02"},
                                                       {"Grenade", "PickupGrenade"},
                                                       {"Crate", "PickupCrate"},
                                                       {"CrateSmash", "PickupCrateSmash"},
                                                       {"knife", ""},
                                                       {"Gun ", ""},
                                                       {"", ""}};
  for (const auto& [weapon, pickUp] : names) {
    EXPECT_EQ(inventory.GetPickUpNameFromCurrentWeapon(weapon), pickUp) << weapon;
    // An empty result stands for no pick-up, so there is no template to look for.
    if (*pickUp) {
      EXPECT_TRUE(engine::Templates::Exists(pickUp)) << pickUp;
    }
  }
  // Equals the number of mapped rows above, so an entry added to the data without a row here
  // fails.
  EXPECT_EQ(inventory.pickUpNames.size(), 16u);
  // Names in the inventory are plain text, so a misspelt one would only show when something is
  // spawned from it; these loops find it here.
  for (const std::string& weapon : inventory.allWeapons)
    EXPECT_TRUE(engine::Templates::Exists(weapon)) << weapon;
  for (const std::string& name :
       {inventory.life, inventory.gem, inventory.destroyedCrate, inventory.objectPool})
    EXPECT_TRUE(engine::Templates::Exists(name)) << name;
  for (const auto& card : inventory.ModelData().common)
    EXPECT_TRUE(engine::Templates::Exists(card->modelPrefab));
  for (const auto& card : inventory.AccessoryData().rare)
    EXPECT_TRUE(engine::Templates::Exists(card->accessoryPrefab));
}

// An accessory bought in the garage shows on the hero: each template draws its own parts.
TEST(CatalogueDataTest, EveryAccessoryTemplateDrawsAModel) {
  TestWorld t;
  ASSERT_TRUE(content::RegisterCatalogue(BRAWLER_DATA_DIR).empty());
  const AccessoryDataHandler accessories = AccessoryCards(Shipped());
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare}) {
    for (const auto& card : accessories.Of(type)) {
      engine::GameObject* model = engine::Templates::Instantiate(card->accessoryPrefab);
      // Stops the test on a missing template, since the next line reads through the pointer.
      ASSERT_NE(model, nullptr) << card->accessoryName;
      EXPECT_FALSE(model->GetComponentsInChildren<engine::MeshRenderer>().empty()) << card->accessoryName;
    }
  }
  // The loader refuses an accessory with an empty parts list, so one that would draw nothing is
  // reported at load and never becomes a card.
  const char* bare =
      R"({"accessories": [{"name": "Cap", "rarity": "Common", "upgradeType": "HP", "upgradeAmount": 5,
          "costType": "Coins", "parts": []}]})";
  auto loaded = engine::LoadDataText<std::vector<AccessoryDef>>(bare, "accessories.json", ReadAccessories);
  ASSERT_FALSE(loaded.errors.empty());
  EXPECT_EQ(loaded.errors.front(), "accessories.json: accessories[0].parts: an accessory needs at least one part to be seen");
}

// Builds common hero cards from pairs of name and model prefab, the two fields the saved keys are
// made of. Each card is filled in before it is shared, because the handler holds it as const.
ModelDataHandler Heroes(std::initializer_list<std::pair<const char*, const char*>> cards) {
  ModelDataHandler handler;
  for (const auto& [name, prefab] : cards) {
    ModelData card;
    card.modelName = name;
    card.modelPrefab = prefab;
    handler.Add(ECardType::Common, std::make_shared<const ModelData>(card));
  }
  return handler;
}

// The accessory counterpart of Heroes, with all cards rare. The checker must therefore compare
// cards across rarities as well as across the two kinds.
AccessoryDataHandler Accessories(std::initializer_list<std::pair<const char*, const char*>> cards) {
  AccessoryDataHandler handler;
  for (const auto& [name, prefab] : cards) {
    AccessoryData card;
    card.accessoryName = name;
    card.accessoryPrefab = prefab;
    handler.Add(ECardType::Rare, std::make_shared<const AccessoryData>(card));
  }
  return handler;
}

// An unlocked key is the card's name followed by its prefab, and a seen key is "notification"
// followed by the prefab. "Ma" with "rkX" and "Mar" with "kX" both give "MarkX", so unlocking one
// would unlock the other. A hero and an accessory may share a seen key, but two cards of one kind
// may not, and no unlocked key may equal a seen key.
TEST(CardKeyCheckTest, FindsEveryCardThatWouldShareAFlag) {
  struct Case {
    const char* what;
    ModelDataHandler heroes;
    AccessoryDataHandler accessories;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"a hero and an accessory model of one object name share only the seen key",
       Heroes({{"Mark", "Cap"}}),
       Accessories({{"Cap", "Cap"}}),
       {}},
      {"two hero cards with one name and model",
       Heroes({{"Mark", "Mark"}, {"Mark", "Mark"}}),
       {},
       {R"(saved key "MarkMark" is both the unlocked flag of hero card "Mark" and the unlocked flag of hero card "Mark")",
        R"(saved key "notificationMark" is both the seen flag of hero card "Mark" and the seen flag of hero card "Mark")"}},
      {"two accessories on one model",
       {},
       Accessories({{"Hat", "Hat"}, {"Cap", "Hat"}}),
       {R"(saved key "notificationHat" is both the seen flag of accessory card "Hat" and the seen flag of accessory card "Cap")"}},
      {"names that join into the same unlocked key",
       Heroes({{"Ma", "rkX"}}),
       Accessories({{"Mar", "kX"}}),
       {R"(saved key "MarkX" is both the unlocked flag of hero card "Ma" and the unlocked flag of accessory card "Mar")"}},
      {"an unlocked key that is another card's seen key",
       Heroes({{"notification", "Cap"}}),
       Accessories({{"Hood", "Cap"}}),
       {R"(saved key "notificationCap" is both the unlocked flag of hero card "notification" and the seen flag of hero card "notification")",
        R"(saved key "notificationCap" is both the unlocked flag of hero card "notification" and the seen flag of accessory card "Hood")"}},
  };
  // Compares the whole list, so an extra problem or a changed order fails too.
  for (const Case& c : cases) EXPECT_EQ(CheckCardKeys(c.heroes, c.accessories), c.problems) << c.what;
}

// Only a label for the error messages; the text is parsed from memory and this path is not opened.
constexpr const char* kHeroes = "data/cards/heroes.json";

// Returns a file with one valid hero. The extra text lands at the end of the hero object and so
// must begin with a comma; upgrades replaces only the health entry. Each upgrade level is a pair
// of stat value and coin cost, so [120, 50] is a stat of 120 for 50 coins.
std::string Hero(const std::string& extra,
                 const std::string& upgrades = R"("health": [[100, 0], [120, 50]])") {
  return R"({"heroes": [{"name": "Mark", "rarity": "Common", "actionType": "Puncher", )"
         R"("portrait": {"background": "#000000", "skin": "#ffffff", "hair": "#000000", "shirt": "#ff0000"}, )"
         R"("costumes": [{"shade": "#ff0000", "skin": "#ffffff", "shirt": "#ff0000", "trousers": "#000000", )"
         R"("shoes": "#000000", "hair": "#000000"}], "upgrades": {)" +
         upgrades + R"(, "punch": [[10, 0]], "kick": [[10, 0]], "weapon": [[10, 0]]})" + extra + "}]}";
}

// Removes the first occurrence of part. If part is absent, find returns npos and erase throws, so
// a case that no longer matches the text from Hero fails instead of testing the unchanged hero.
std::string Without(std::string text, const std::string& part) {
  return text.erase(text.find(part), part.size());
}

// Swaps the first occurrence only, and throws like Without when part is absent.
std::string Replaced(std::string text, const std::string& part, const std::string& replacement) {
  return text.replace(text.find(part), part.size(), replacement);
}

TEST(CatalogueDataTest, FaultyHeroFilesAreReportedByFileAndField) {
  const std::string at = std::string(kHeroes) + ": heroes[0]";
  // Levels count from 0, so a bad second pair is reported as level 1. The value 1e30 must appear
  // in the message as written, which shows the range is checked on the number as read. The
  // repeated "rarity" works because Hero already holds that key.
  const std::pair<std::string, std::string> cases[] = {
      {Hero(R"(, "speed": 3)"), at + R"(: unknown key "speed")"},
      {Without(Hero(""), R"("rarity": "Common", )"), at + R"(: missing required field "rarity")"},
      {Hero("", R"("health": [[100, 0], [120, -5]])"),
       at + ".upgrades.health: level 1: the coin cost must be a whole number of at least 0"},
      {Hero("", R"("health": [[100, 0], [120, 50.5]])"),
       at + ".upgrades.health: level 1: the coin cost must be a whole number of at least 0"},
      {Hero("", R"("health": [])"), at + ".upgrades.health: needs at least one level"},
      {Hero(R"(, "unlockFromReward": true)"),
       at + ".unlockRewardText: a hero won as a reward needs the text that says how"},
      {Hero(R"(, "unlockCost": -1)"), at + ".unlockCost: -1 is below the minimum 0"},
      {Hero("", R"("health": [[0, 0], [120, 50]])"),
       at + ".upgrades.health: level 0: the stat value 0 is outside 1 to 100000"},
      {Hero("", R"("health": [[100, 0], [1e30, 50]])"),
       at + ".upgrades.health: level 1: the stat value 1e+30 is outside 1 to 100000"},
      {Hero("", R"("health": [[100, 0], [120, 2e6]])"),
       at + ".upgrades.health: level 1: the coin cost is above the maximum 1000000"},
      {Replaced(Hero(""), R"("punch": [[10, 0]])", R"("punch": [[0, 0]])"),
       at + ".upgrades.punch: level 0: the stat value 0 is outside 1 to 10000"},
      {Replaced(Hero(""), R"("weapon": [[10, 0]])", R"("weapon": [[-3, 0]])"),
       at + ".upgrades.weapon: level 0: the stat value -3 is outside 1 to 10000"},
      {Replaced(Hero(""), R"("name": "Mark")", R"("name": "")"), at + ".name: must not be empty"},
      {Hero(R"(, "description": " ")"), at + ".description: holds nothing but blanks"},
      {Hero(R"(, "rarity": "Epic")"), at + R"(: duplicate key "rarity")"},
  };
  for (const auto& [text, error] : cases) {
    auto loaded = engine::LoadDataText<std::vector<HeroDef>>(text, kHeroes, ReadHeroes);
    EXPECT_FALSE(loaded.ok()) << error;
    ASSERT_FALSE(loaded.errors.empty()) << error;
    // Only the first error is pinned; a fault may bring further ones after it.
    EXPECT_EQ(loaded.errors.front(), error);
  }
  // The unaltered hero loads, so the refusals above come from the fault put into each text and not
  // from the base.
  EXPECT_TRUE(engine::LoadDataText<std::vector<HeroDef>>(Hero(""), kHeroes, ReadHeroes).ok());
}

TEST(CatalogueDataTest, AWeaponMapMissingACrateWeaponIsReported) {
  auto loaded = engine::LoadDataText<WeaponsDef>(
      R"({"weaponModels": [], "pickUpNames": {"Axe": "PickupAxe"}})", "data/weapons.json", ReadWeapons);
  EXPECT_FALSE(loaded.ok());
  // The count is tied to crateWeaponKinds, so it moves with that list; only the first message is
  // compared in full.
  ASSERT_EQ(loaded.errors.size(), Inventory::crateWeaponKinds.size() - 2);
  EXPECT_EQ(loaded.errors.front(),
            R"(data/weapons.json: pickUpNames: no pick-up for the crate weapon "BaseballBat")");
}

}  // namespace
