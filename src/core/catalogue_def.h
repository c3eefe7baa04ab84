#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/accessory_data.h"
#include "core/hero_info.h"
#include "core/item_info.h"
#include "core/model_data.h"
#include "core/portrait.h"
#include "core/ui_garage_data_handler.h"

// One hero: its card, the record its template carries, and its portrait.
struct HeroDef {
  ModelData card;
  HeroInfo info;
  Portrait avatar;
  std::string description;
};

// One accessory: its card and where its model sits on the hero.
struct AccessoryDef {
  AccessoryData card;
  ItemInfo::EquipArea equipArea = ItemInfo::EquipArea::HEAD;
};

// The weapon models the hero and the power-up panel equip, and each weapon's pick-up template.
struct WeaponsDef {
  std::vector<std::string> weaponModels;
  std::map<std::string, std::string> pickUpNames;
};

// Everything the catalogue is built from. Hero and accessory templates are named after their card,
// weapon model templates "Weapon" + the weapon's name.
struct CatalogueDef {
  std::vector<HeroDef> heroes;
  std::vector<AccessoryDef> accessories;
  UIGarageDataHandler colours;
  WeaponsDef weapons;
};
