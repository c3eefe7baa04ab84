/*
 * Turns the four JSON files of the catalogue into one CatalogueDef and derives the hero and
 * accessory card lists from it. LoadCatalogue opens the files one after another and gives a
 * DataReader to the public Read functions, which pass nested objects to the small readers above
 * them. Those fill their part of the definition and report problems on the reader; the result of
 * Finish travels back up as success or failure. The remaining files are still read after one
 * fails, so a single run gathers the problems of all four. The catalogue is handed out only when
 * neither a file nor a card key had a problem.
 */
#include "content/data/catalogue_loader.h"

#include <cmath>
#include <memory>

#include "core/saves/card_key_check.h"
#include "core/catalogue/inventory.h"
#include "content/data/pick_up_loader.h"
#include "engine/core/log.h"

namespace {
using engine::DataReader;
using engine::EnumName;
using engine::Presence;

// The text is the spelling used in the data files. Heroes and accessories share this table, and a
// rarity added here also needs its colours in ReadCardColours.
constexpr EnumName<ECardType> kRarities[] = {
    {"Common", ECardType::Common}, {"Epic", ECardType::Epic}, {"Rare", ECardType::Rare}};
constexpr EnumName<EActionType> kActionTypes[] = {{"None", EActionType::None},
                                                  {"Puncher", EActionType::Puncher},
                                                  {"Kicker", EActionType::Kicker},
                                                  {"Tanker", EActionType::Tanker},
                                                  {"AllRounder", EActionType::AllRounder}};
constexpr EnumName<EUpgradeType> kUpgradeTypes[] = {{"None", EUpgradeType::None},
                                                    {"Punch", EUpgradeType::Punch},
                                                    {"Kick", EUpgradeType::Kick},
                                                    {"HP", EUpgradeType::HP},
                                                    {"Weapon", EUpgradeType::Weapon}};
constexpr EnumName<EStoreType> kCurrencies[] = {{"Coins", EStoreType::Coins}, {"Gems", EStoreType::Gems}};
constexpr EnumName<ItemInfo::EquipArea> kEquipAreas[] = {{"HEAD", ItemInfo::EquipArea::HEAD},
                                                         {"OTHERS", ItemInfo::EquipArea::OTHERS}};

// The most a stat or a price may be; anything above is a slip of the keyboard.
constexpr float kMostHitPoints = 100000;
constexpr float kMostDamage = 10000;
constexpr int kMostCoins = 1000000;

// A table of (value, cost) entries: at least one, each value from 1 (a hero with no hit points or no
// damage cannot play) to most, costs whole numbers from 0 to kMostCoins.
void ReadTable(DataReader& r, std::string_view key, float most, std::vector<engine::Vector2>& out) {
  // A table that could not be read is not checked further, so a missing one is not reported a
  // second time as empty.
  if (!r.Required(key, out)) return;
  if (out.empty()) r.Error(key, "needs at least one level");
  for (size_t i = 0; i < out.size(); ++i) {
    // The x of the vector is the stat value and y its cost: (120, 250) is a stat of 120 for 250
    // coins. (0, 250) fails the first test and (120, 2.5) the second. Levels are numbered from 0
    // in the messages.
    const auto [value, cost] = out[i];
    if (value < 1 || value > most)
      r.Error(key, engine::Str("level ", i, ": the stat value ", value, " is outside 1 to ", most));
    // Costs arrive as floats, so comparing with floor is what finds a fraction. The upper limit is
    // tested only for a cost that passed this, which gives a bad cost one message rather than two.
    if (cost < 0 || cost != std::floor(cost))
      r.Error(key, engine::Str("level ", i, ": the coin cost must be a whole number of at least 0"));
    else if (cost > static_cast<float>(kMostCoins))
      r.Error(key, engine::Str("level ", i, ": the coin cost is above the maximum ", kMostCoins));
  }
}

// Fills the four upgrade tables of the same HeroInfo that ReadHero fills with name, unlock cost
// and costumes, so it must leave those other fields alone.
bool ReadUpgrades(DataReader& r, HeroInfo& out) {
  ReadTable(r, "health", kMostHitPoints, out.healthUpgrades);
  ReadTable(r, "punch", kMostDamage, out.punchPowerUpgrades);
  ReadTable(r, "kick", kMostDamage, out.kickPowerUpgrades);
  ReadTable(r, "weapon", kMostDamage, out.weaponDamageUpgrades);
  return r.Finish();
}

// One costume as the file writes it, shade and clothes together. HeroInfo keeps the two in
// separate lists, so ReadHero splits the entries after reading them.
struct CostumeEntry {
  engine::Color shade = engine::Color::white();
  Costume costume;
};

bool ReadCostume(DataReader& r, CostumeEntry& out) {
  r.Required("shade", out.shade);
  r.Required("skin", out.costume.skin);
  r.Required("shirt", out.costume.shirt);
  r.Required("trousers", out.costume.trousers);
  r.Required("shoes", out.costume.shoes);
  r.Required("hair", out.costume.hair);
  return r.Finish();
}

bool ReadPortrait(DataReader& r, Portrait& out) {
  r.Required("background", out.background);
  r.Required("skin", out.skin);
  r.Required("hair", out.hair);
  r.Required("shirt", out.shirt);
  return r.Finish();
}

// Leaves out Finish because the caller goes on reading other fields of the same object. The result
// says whether a name was read.
bool ReadCardName(DataReader& r, std::string& out) { return r.Text("name", out); }

bool ReadHero(DataReader& r, HeroDef& out) {
  // The one name in the file serves as card name, hero name and prefab name. Without a readable
  // name the other two keep their defaults.
  if (ReadCardName(r, out.card.modelName)) {
    out.info.heroName = out.card.modelName;
    out.card.modelPrefab = out.card.modelName;
  }
  r.Enum("rarity", out.card.modelType, kRarities, Presence::Required);
  r.Enum("actionType", out.card.actionType, kActionTypes, Presence::Required);
  r.Text("actionImage", out.card.actionImage, Presence::Optional);
  r.Optional("defaultUnlocked", out.card.defaultUnlocked);
  r.Optional("unlockFromReward", out.card.unlockFromReward);
  r.Text("unlockRewardText", out.card.unlockRewardText, Presence::Optional);
  r.Optional("unlockCost", out.info.unlockCost, 0, kMostCoins);
  r.Text("description", out.description, Presence::Optional);
  r.Object("portrait", out.avatar, ReadPortrait, Presence::Required);
  std::vector<CostumeEntry> costumes;
  // The empty list is reported only after a successful read; a missing or malformed one already
  // failed in Array.
  if (r.Array("costumes", costumes, ReadCostume, Presence::Required) && costumes.empty())
    r.Error("costumes", "needs at least one costume");
  // Both lists grow in the same loop, so index i in costumeShades and in costumeOptions means the
  // same costume.
  for (const CostumeEntry& c : costumes) {
    out.info.costumeShades.push_back(c.shade);
    out.info.costumeOptions.push_back(c.costume);
  }
  r.Object("upgrades", out.info, ReadUpgrades, Presence::Required);
  // Depends on two fields, so it comes after both have been read, and before Finish, whose result
  // is what the caller gets.
  if (out.card.unlockFromReward && out.card.unlockRewardText.empty())
    r.Error("unlockRewardText", "a hero won as a reward needs the text that says how");
  return r.Finish();
}

// The look's fields stand beside "at" and "turn" in the same object, so they are read from this
// reader and Finish is called once, after all of them.
bool ReadAccessoryPart(DataReader& r, AccessoryPart& out) {
  ReadLookFields(r, out.look);
  r.Required("at", out.at);
  r.Optional("turn", out.turn);
  return r.Finish();
}

bool ReadAccessory(DataReader& r, AccessoryDef& out) {
  // As with heroes, the name doubles as the prefab name, so renaming an accessory in the file
  // changes both.
  if (ReadCardName(r, out.card.accessoryName)) out.card.accessoryPrefab = out.card.accessoryName;
  r.Enum("rarity", out.card.accessoryType, kRarities, Presence::Required);
  r.Enum("upgradeType", out.card.upgradeType, kUpgradeTypes, Presence::Required);
  r.Required("upgradeAmount", out.card.upgradeAmount, 0.0f, 100.0f);
  r.Optional("cost", out.card.accessoryCost, 0, kMostCoins);
  r.Enum("costType", out.card.accessoryCostType, kCurrencies, Presence::Required);
  r.Optional("defaultUnlocked", out.card.defaultUnlocked);
  r.Text("icon", out.card.accessoryPrefabSprite, Presence::Optional);
  r.Enum("equipArea", out.equipArea, kEquipAreas);
  r.Array("parts", out.parts, ReadAccessoryPart, Presence::Required);
  if (out.parts.empty()) r.Error("parts", "an accessory needs at least one part to be seen");
  return r.Finish();
}

bool ReadColours(DataReader& r, UIGarageData& out) {
  r.Required("selectionDown", out.selectionDownColor);
  r.Required("selectionUp", out.selectionUpColor);
  return r.Finish();
}

template <class Def, class Card>
void AddCards(const std::vector<Def>& defs, CardList<Card>& list, const Card Def::*card,
              ECardType Card::*type) {
  // The member pointers let one loop serve both kinds of card: `card` picks the card inside a
  // definition and `type` the rarity inside that card. The card is copied into a shared object of
  // its own, so the list stays valid after the catalogue is gone.
  for (const Def& def : defs) list.Add(def.*card.*type, std::make_shared<const Card>(def.*card));
}
}  // namespace

bool ReadHeroes(DataReader& r, std::vector<HeroDef>& out) {
  r.Array("heroes", out, ReadHero, Presence::Required);
  return r.Finish();
}

bool ReadAccessories(DataReader& r, std::vector<AccessoryDef>& out) {
  r.Array("accessories", out, ReadAccessory, Presence::Required);
  return r.Finish();
}

bool ReadCardColours(DataReader& r, UIGarageDataHandler& out) {
  r.Object("Common", out.commonGarage, ReadColours, Presence::Required);
  r.Object("Epic", out.epicGarage, ReadColours, Presence::Required);
  r.Object("Rare", out.rareGarage, ReadColours, Presence::Required);
  return r.Finish();
}

bool ReadWeapons(DataReader& r, WeaponsDef& out) {
  r.Text("weaponModels", out.weaponModels);
  if (r.Map("pickUpNames", out.pickUpNames, Presence::Required)) {
    // Starts at 1, so the first entry of crateWeaponKinds needs no pick-up name. The others must
    // have one; a new crate weapon therefore needs an entry in the weapons file too.
    for (size_t kind = 1; kind < Inventory::crateWeaponKinds.size(); ++kind) {
      const std::string name(Inventory::crateWeaponKinds[kind]);
      if (!out.pickUpNames.contains(name))
        r.Error("pickUpNames", "no pick-up for the crate weapon \"" + name + "\"");
    }
  }
  // CheckPickUps receives the whole definition, so it runs last, when the models and pick-up names
  // are already filled in.
  if (r.Map("pickUps", out.pickUps, ReadPickUp)) CheckPickUps(r, out);
  return r.Finish();
}

engine::LoadResult<CatalogueDef> LoadCatalogue(const std::filesystem::path& dataDir) {
  engine::LoadResult<CatalogueDef> result;
  CatalogueDef def;
  bool ok = engine::ReadDataFile(
      dataDir / kHeroesFile, [&](DataReader& r) { return ReadHeroes(r, def.heroes); }, result.errors);
  // The read stands left of && on purpose: with `ok &&` first, an earlier failure would skip this
  // file and hide its problems.
  ok = engine::ReadDataFile(
           dataDir / kAccessoriesFile, [&](DataReader& r) { return ReadAccessories(r, def.accessories); },
           result.errors) &&
       ok;
  ok = engine::ReadDataFile(
           dataDir / kCardColoursFile, [&](DataReader& r) { return ReadCardColours(r, def.colours); },
           result.errors) &&
       ok;
  ok = engine::ReadDataFile(
           dataDir / kWeaponsFile, [&](DataReader& r) { return ReadWeapons(r, def.weapons); },
           result.errors) &&
       ok;
  // Checks heroes and accessories together, so a problem is reported under the cards folder rather
  // than one file. It also runs on partly read lists after a failure.
  for (const std::string& problem : CheckCardKeys(HeroCards(def), AccessoryCards(def))) {
    result.errors.push_back((dataDir / "cards").string() + ": " + problem);
    ok = false;
  }
  // Moving empties def, so this has to follow the card key check, which still reads it.
  if (ok) result.value = std::move(def);
  return result;
}

ModelDataHandler HeroCards(const CatalogueDef& catalogue) {
  ModelDataHandler cards;
  AddCards(catalogue.heroes, cards, &HeroDef::card, &ModelData::modelType);
  return cards;
}

AccessoryDataHandler AccessoryCards(const CatalogueDef& catalogue) {
  AccessoryDataHandler cards;
  AddCards(catalogue.accessories, cards, &AccessoryDef::card, &AccessoryData::accessoryType);
  return cards;
}
