#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_def.h"

namespace engine {
class GameObject;
}

namespace content {

// Data assets of the catalogue.
inline constexpr const char* kHeroCardsAsset = "HeroCards";            // ModelDataHandler
inline constexpr const char* kAccessoryCardsAsset = "AccessoryCards";  // AccessoryDataHandler
inline constexpr const char* kCardColoursAsset = "CardColours";        // UIGarageDataHandler
inline constexpr const char* kWeaponsAsset = "Weapons";                // WeaponsDef

// Templates of the objects a level pools or a broken crate leaves.
inline constexpr const char* kCoinTemplate = "Coin";
inline constexpr const char* kEnemyCoinTemplate = "CoinFromEnemy";
inline constexpr const char* kHitEffectTemplate = "HitEffect";
inline constexpr const char* kDestroyedCrateTemplate = "DestroyedCrate";
inline constexpr const char* kSuicideBombTemplate = "SuicideBomb";
inline constexpr const char* kLifeTemplate = "Life";
inline constexpr const char* kGemTemplate = "Gem";
inline constexpr const char* kObjectPoolTemplate = "ObjectPool";
// Child of a hero's root that accessories are attached to.
inline constexpr const char* kHeadParentName = "HeadParent";

// Loads the catalogue from the data folder and registers it; the problems found, empty when loaded.
std::vector<std::string> RegisterCatalogue(const std::filesystem::path& dataDir);
// Registers the catalogue's data assets and its hero, accessory, weapon, pick-up and pool templates.
void RegisterCatalogue(const CatalogueDef& catalogue);
// Creates the persistent catalogue object from the registered assets.
engine::GameObject* CreateInventory();

}  // namespace content
