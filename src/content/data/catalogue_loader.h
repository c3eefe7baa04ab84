#pragma once

#include <filesystem>
#include <vector>

#include "core/catalogue/accessory_data_handler.h"
#include "core/catalogue/catalogue_def.h"
#include "core/catalogue/model_data_handler.h"
#include "engine/core/data_file.h"
#include "engine/core/data_reader.h"

// Readers of the catalogue's data files; each fills its definitions and reports problems by field.
bool ReadHeroes(engine::DataReader& r, std::vector<HeroDef>& out);            // {"heroes": [...]}
bool ReadAccessories(engine::DataReader& r, std::vector<AccessoryDef>& out);  // {"accessories": [...]}
bool ReadCardColours(engine::DataReader& r, UIGarageDataHandler& out);        // {"Common": {...}, ...}
// {"weaponModels": [...], "pickUpNames": {...}, "pickUps": {...}}; without "pickUps" no pick-up is tuned.
bool ReadWeapons(engine::DataReader& r, WeaponsDef& out);

// Files of the catalogue, relative to the data folder.
inline constexpr const char* kHeroesFile = "cards/heroes.json";
inline constexpr const char* kAccessoriesFile = "cards/accessories.json";
inline constexpr const char* kCardColoursFile = "cards/card_colours.json";
inline constexpr const char* kWeaponsFile = "weapons.json";

// Loads the whole catalogue from the data folder, then checks the cards' saved keys.
engine::LoadResult<CatalogueDef> LoadCatalogue(const std::filesystem::path& dataDir);

// The card lists of a catalogue, in file order within each rarity.
ModelDataHandler HeroCards(const CatalogueDef& catalogue);
AccessoryDataHandler AccessoryCards(const CatalogueDef& catalogue);
