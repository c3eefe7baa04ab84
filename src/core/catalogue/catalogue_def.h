#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/weapons/weapon.h"
#include "core/catalogue/accessory_data.h"
#include "core/catalogue/hero_info.h"
#include "core/catalogue/item_info.h"
#include "core/catalogue/model_data.h"
#include "core/catalogue/portrait.h"
#include "core/catalogue/ui_garage_data_handler.h"
#include "engine/core/color.h"
#include "engine/core/vector3.h"

// One hero: its card, the record its template carries, and its portrait.
struct HeroDef {
  ModelData card;
  HeroInfo info;
  Portrait avatar;
  std::string description;
};

// How a weapon lying in the level and held in a hand looks: a lit primitive of its own colour.
struct WeaponLook {
  enum class Shape { Box, Cylinder, Sphere };
  Shape shape = Shape::Box;
  engine::Vector3 size{0.3f, 0.1f, 0.1f};  // edges; a cylinder's (diameter, length, diameter)
  engine::Color colour = engine::Color::white();
};

// One primitive of an accessory's model, placed (metres) and turned (degrees) from the hero's head
// anchor, which sits just above the head.
struct AccessoryPart {
  WeaponLook look;
  engine::Vector3 at;
  engine::Vector3 turn;
};

// One accessory: its card, where its model sits on the hero and what the model is made of.
struct AccessoryDef {
  AccessoryData card;
  ItemInfo::EquipArea equipArea = ItemInfo::EquipArea::HEAD;
  std::vector<AccessoryPart> parts;
};

// One pick-up template: the weapon record each of its instances hands out, and its look. The
// record names its hand model template "Weapon" + the model's name.
struct PickUpDef {
  Weapon weapon;
  WeaponLook look;
};

// The weapon models the hero and the power-up panel equip, each weapon's pick-up template, and the
// pick-up templates by name.
struct WeaponsDef {
  std::vector<std::string> weaponModels;
  std::map<std::string, std::string> pickUpNames;
  std::map<std::string, PickUpDef> pickUps;
};

// Everything the catalogue is built from. Hero and accessory templates are named after their card,
// weapon model templates "Weapon" + the weapon's name.
struct CatalogueDef {
  std::vector<HeroDef> heroes;
  std::vector<AccessoryDef> accessories;
  UIGarageDataHandler colours;
  WeaponsDef weapons;
};
