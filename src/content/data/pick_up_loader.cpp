/*
 * Reads pick-up entries field by field into a Weapon and its look, then cross-checks the finished
 * table. Rules within one entry are tested while it is read; rules between entries, weapon names
 * and models wait for CheckPickUps, which needs the tables filled. Both report through the reader,
 * so problems add up instead of stopping at the first.
 */
#include "content/data/pick_up_loader.h"

#include <algorithm>

namespace {
using engine::DataReader;
using engine::EnumName;
using engine::Presence;

constexpr EnumName<WeaponLook::Shape> kShapes[] = {{"box", WeaponLook::Shape::Box},
                                                   {"cylinder", WeaponLook::Shape::Cylinder},
                                                   {"sphere", WeaponLook::Shape::Sphere}};
constexpr EnumName<DEGENERATETYPE> kWear[] = {{"DEGENERATEONUSE", DEGENERATETYPE::DEGENERATEONUSE},
                                              {"DEGENERATEONHIT", DEGENERATETYPE::DEGENERATEONHIT}};

// Files give the bare model name and the template carries this prefix: "Bat" is stored as
// "WeaponBat". ReadPickUp adds it and ModelOf takes it off, so both must use the same constant.
constexpr const char* kHandModelPrefix = "Weapon";

// The weapon's attack: its trigger, how long it keeps the hero, and its hit box in front of the hero.
bool ReadAttack(DataReader& r, DamageObject& out) {
  r.Text("trigger", out.animTrigger);
  r.Required("duration", out.duration, 0.05f, 10.0f);
  r.Required("reach", out.collDistance, 0.0f, 10.0f);
  r.Required("height", out.collHeight, 0.0f, 5.0f);
  r.Required("size", out.CollSize, 0.1f, 10.0f);
  r.Optional("knockDown", out.knockDown);
  r.Text("hitSFX", out.hitSFX, Presence::Optional);
  return r.Finish();
}

// Drops the prefix by length without comparing it, so it relies on the template having been built
// by ReadPickUp.
std::string ModelOf(const PickUpDef& pickUp) {
  return pickUp.weapon.playerHandTemplate.substr(std::string_view(kHandModelPrefix).size());
}
}  // namespace

void ReadLookFields(DataReader& r, WeaponLook& out) {
  r.Enum("shape", out.shape, kShapes, Presence::Required);
  // The edges are tested only once "size" has been read, so a missing size does not also bring
  // this error. Taking the smallest edge covers all three: 0.2, 0, 1 gives 0 and is refused.
  if (r.Required("size", out.size) && std::min({out.size.x, out.size.y, out.size.z}) <= 0)
    r.Error("size", "every edge must be above 0");
  r.Required("colour", out.colour);
}

bool ReadPickUp(DataReader& r, PickUpDef& out) {
  Weapon& w = out.weapon;
  r.Text("weapon", w.weaponName);
  std::string model;
  if (r.Text("model", model)) w.playerHandTemplate = kHandModelPrefix + model;
  ReadLookFields(r, out.look);
  r.Required("uses", w.timesToUse, 1, 1000);
  r.Enum("wear", w.degenerateType, kWear, Presence::Required);
  r.Optional("throwWeapon", w.isThrowWeapon);
  r.Optional("shootWeapon", w.isShootWeapon);
  r.Optional("knockdownOnLastHits", w.knockdownOnlyOnLastHit);
  r.Text("projectile", w.weaponToSpawnOnDestroy, Presence::Optional);
  r.Text("useSound", w.useSound, Presence::Optional);
  r.Text("breakSound", w.breakSound, Presence::Optional);
  r.Object("attack", w.damageObject, ReadAttack, Presence::Required);
  // This rule joins two fields, so it has to follow the reading of both "shootWeapon" and
  // "projectile".
  if (w.isShootWeapon && w.weaponToSpawnOnDestroy.empty())
    r.Error("projectile", "a shooting weapon needs the projectile it fires");
  return r.Finish();
}

void CheckPickUps(DataReader& r, const WeaponsDef& weapons) {
  for (const auto& [weapon, pickUp] : weapons.pickUpNames)
    if (!weapons.pickUps.contains(pickUp))
      r.Error("pickUps", "no entry for the pick-up \"" + pickUp + "\" of the weapon \"" + weapon + "\"");
  // The way back from entry to name. If two entries hold the same weapon, the name map points to
  // one of them at most, so the other is reported here even though the first loop found nothing
  // missing.
  for (const auto& [name, pickUp] : weapons.pickUps) {
    const auto named = weapons.pickUpNames.find(pickUp.weapon.weaponName);
    if (named == weapons.pickUpNames.end() || named->second != name)
      r.Error("pickUps", "\"" + name + "\" holds the weapon \"" + pickUp.weapon.weaponName +
                             "\", whose pick-up in pickUpNames is another");
  }
  for (const std::string& model : weapons.weaponModels) {
    const bool held = std::any_of(weapons.pickUps.begin(), weapons.pickUps.end(),
                                  [&](const auto& entry) { return ModelOf(entry.second) == model; });
    if (!held) r.Error("weaponModels", "no pick-up has the model \"" + model + "\"");
  }
}
