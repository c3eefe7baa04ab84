#pragma once

#include <array>
#include <string>
#include <string_view>

namespace content {

// The enemy characters a level may place; their templates are "Enemies/" + name (EnemyTemplateName).
// The order is the spawners' character numbering: kEnemyNames[i] is character i + 1 (0 stands for a
// random one).
inline constexpr std::array<std::string_view, 35> kEnemyNames = {"Character_BusinessWoman",
                                                                 "Character_Female_Jacket",
                                                                 "Character_SportyMale_02",
                                                                 "Character_MercenaryMale_01",
                                                                 "Character_MercenaryMale_Bomber",
                                                                 "Character_AxeMan",
                                                                 "Character_Ninja",
                                                                 "Character_Bomber",
                                                                 "Character_Crate_Seeker",
                                                                 "Character_Daughter_01",
                                                                 "Character_FactoryGirl_01",
                                                                 "Character_FastFoodGuy",
                                                                 "Character_Father_01",
                                                                 "Character_Father_02",
                                                                 "Character_Female_Coat",
                                                                 "Character_Female_Shirt_01",
                                                                 "Character_Female_SuitVest_01",
                                                                 "Character_GamerGirl",
                                                                 "Character_Gangster",
                                                                 "Character_Grandpa",
                                                                 "Character_HipsterGirl",
                                                                 "Character_HipsterGuy",
                                                                 "Character_Male_Hoodie",
                                                                 "Character_Mother_02",
                                                                 "Character_Paramedic",
                                                                 "Character_PunkGirl",
                                                                 "Character_PunkGuy",
                                                                 "Character_Resistance_Female_01",
                                                                 "Character_Resistance_Male_01",
                                                                 "Character_Roadworker",
                                                                 "Character_ShopKeeper",
                                                                 "Character_ShopKeeper_01",
                                                                 "Character_Son_01",
                                                                 "Character_SummerGirl",
                                                                 "Character_Tourist"};

// A spawner's character that is drawn at random from kEnemyNames when it spawns.
inline constexpr std::string_view kRandomEnemy = "Random";

// The weapons an enemy may start with, as the level file names them; "None" for bare hands.
inline constexpr std::array<std::string_view, 15> kEnemyWeapons = {
    "None",    "Axe",     "BaseballBat", "Crowbar", "Grenade", "Gun",      "Knife",     "Knife01",
    "Knife02", "Machete", "Pan",         "Pickaxe", "Pistol",  "Revolver", "WW2_Pistol"};

// The template an enemy character is created from: "Enemies/" + name.
inline std::string EnemyTemplateName(std::string_view name) { return "Enemies/" + std::string(name); }

// The special kinds among them.
inline constexpr std::string_view kSuicideBomberEnemy = "Character_MercenaryMale_Bomber";
inline constexpr std::string_view kAxeManEnemy = "Character_AxeMan";
inline constexpr std::string_view kNinjaEnemy = "Character_Ninja";
inline constexpr std::string_view kBomberEnemy = "Character_Bomber";
inline constexpr std::string_view kCrateSeekerEnemy = "Character_Crate_Seeker";

// Controller of every enemy body, in data/animation.
inline constexpr const char* kEnemyController = "enemy.json";
// Names shown by the enemies' health bars ({"names": [...]}), in data/.
inline constexpr const char* kEnemyNamesFile = "enemy_names.json";

}  // namespace content
