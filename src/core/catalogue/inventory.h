#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/accessory_data_handler.h"
#include "core/catalogue/model_data_handler.h"
#include "core/catalogue/ui_garage_data_handler.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}

// The persistent catalogue of everything the player can own or pick up: hero and accessory cards
// per rarity, card colours, weapon templates and the templates a broken crate leaves. Draws locked
// accessories for rewards, marks cards seen, and decides what a broken crate drops.
class Inventory : public engine::Component {
 public:
  // Weapon kinds a crate can drop, indexed by the value of the spawner's weapon enumeration
  // (Axe 1 .. WW2_Pistol 14; 0 is None).
  static constexpr std::array<std::string_view, 15> crateWeaponKinds = {
      "None",    "Axe",     "BaseballBat", "Crowbar", "Grenade", "Gun",      "Knife",     "Knife01",
      "Knife02", "Machete", "Pan",         "Pickaxe", "Pistol",  "Revolver", "WW2_Pistol"};

  // The live catalogue; a later one destroys its own object.
  static inline engine::Handle<Inventory> instance;

  ModelDataHandler modelData;
  AccessoryDataHandler accessoryData;
  UIGarageDataHandler garageData;
  std::vector<std::string> allWeapons;  // weapon pick-up templates the power-up panel and the hero equip
  std::vector<std::string> hitEffects;
  std::string coin;
  std::string life, gem;       // templates a broken crate may drop
  std::string destroyedCrate;  // template left where a crate breaks
  std::string objectPool;      // template of the level's object pool
  // Weapon name to the template of its pick-up; exact, case-sensitive names.
  std::map<std::string, std::string, std::less<>> pickUpNames;
  std::shared_ptr<const ::AccessoryData> rewardAccessoryData;  // the last accessory drawn
  int randomValue = 0;                                         // index of the last draw
  std::vector<std::shared_ptr<const ::AccessoryData>> tempAccessoryData;

  void Awake() override;
  // Aims at 30 frames per second and 80 % of the screen's resolution.
  void Start() override;

  // One still-locked accessory of the rarity, drawn uniformly; nullptr when all are unlocked.
  std::shared_ptr<const ::AccessoryData> GetRandomLockedCommonAccessory();
  std::shared_ptr<const ::AccessoryData> GetRandomLockedEpicAccessory();
  std::shared_ptr<const ::AccessoryData> GetRandomLockedRareAccessory();
  // Marks every unlocked hero card as seen, Common then Epic then Rare.
  void TurnOffAllModelNotification();
  // Marks every unlocked accessory card as seen.
  void TurnOffAllAccessoryNotification();

  // Template name of a weapon's pick-up; "" for a name that has none.
  std::string GetPickUpNameFromCurrentWeapon(std::string_view weaponName) const;
  // Breaks the crate obj: leaves a broken crate at its place (from the level's pool when there is
  // one), plays the crate's sound and, outside chapter 0, drops a life (30 %), five coins (30 %), a
  // weapon pick-up (30 %) or two gems (10 %). Returns the broken crate, or nullptr.
  engine::GameObject* Reward(engine::GameObject* obj);

  const ModelDataHandler& ModelData() const { return modelData; }
  const AccessoryDataHandler& AccessoryData() const { return accessoryData; }
  const UIGarageDataHandler& GarageData() const { return garageData; }

 private:
  std::shared_ptr<const ::AccessoryData> DrawLocked(ECardType type);
  void DropWeapon(engine::GameObject& crate);
  engine::GameObject* BrokenCrateAt(engine::Vector3 at, engine::Quaternion rotation) const;
};
