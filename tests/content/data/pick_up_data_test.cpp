/*
 * Checks how weapon pick-ups are read from JSON text, first one record at a time and then as whole
 * tables that must agree with each other. The record kKnife feeds everything: it is read as it
 * stands, broken one field at a time through Replaced, and embedded in the small tables that
 * ReadTables loads. Both parameterized tests compare full messages, so a reworded error in the
 * loader needs the same change here.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/data/pick_up_loader.h"
#include "engine/core/data_file.h"

namespace {

// Serves as the label in front of each message; the data itself is passed in as text. The table
// cases spell this name out in their expected errors, so the two must change together.
constexpr const char* kFile = "data/weapons.json";

// A std::string and not a plain literal, so that the table cases below can join it to literals
// with +.
const std::string kKnife =
    R"({"weapon": "Knife", "model": "Knife01", "shape": "box", "size": [0.3, 0.04, 0.06],
        "colour": "#d4d6da", "uses": 5, "wear": "DEGENERATEONHIT", "projectile": "ProjectileKnife",
        "attack": {"trigger": "SwingWeapon", "duration": 0.4, "reach": 0.8, "height": 1.1, "size": 1.1}})";

// Changes the first match only. The record has two "size" keys, so the flat-box case searches for
// the list of three numbers instead of the key. A search text that is not found fails the test and
// returns the record unchanged, since replace would throw on npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PickUpData, APickUpReadsItsWeaponRecordAndHandModel) {
  auto loaded = engine::LoadDataText<PickUpDef>(kKnife, kFile, ReadPickUp);
  ASSERT_TRUE(loaded.ok());
  const Weapon& w = loaded.value->weapon;
  EXPECT_EQ(w.weaponName, "Knife");
  // The record names no hand template: this one is "Weapon" joined to the model "Knife01".
  EXPECT_EQ(w.playerHandTemplate, "WeaponKnife01");
  EXPECT_EQ(w.timesToUse, 5);
  EXPECT_EQ(w.degenerateType, DEGENERATETYPE::DEGENERATEONHIT);
  EXPECT_EQ(w.weaponToSpawnOnDestroy, "ProjectileKnife");
  EXPECT_EQ(w.damageObject.animTrigger, "SwingWeapon");
  EXPECT_FLOAT_EQ(w.damageObject.collDistance, 0.8f);
}

struct BrokenCase {
  const char* from;
  const char* to;
  const char* field;  // the problem reported first, after the file name
};
class BrokenPickUp : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPickUp, IsRejectedAtItsField) {
  const BrokenCase c = GetParam();
  auto loaded = engine::LoadDataText<PickUpDef>(Replaced(kKnife, c.from, c.to), kFile, ReadPickUp);
  EXPECT_FALSE(loaded.ok());
  ASSERT_FALSE(loaded.errors.empty());
  // Only the first error is compared, so the order in which the reader reports problems matters.
  // Later errors may follow it.
  EXPECT_EQ(loaded.errors.front(), std::string(kFile) + ": " + c.field);
}

// The cases have no names and are numbered by position. A missing trigger is reported at its
// parent, "attack", while a blank one is reported at "attack.trigger".
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenPickUp,
    ::testing::Values(
        BrokenCase{R"("uses": 5)", R"("uses": 0)", "uses: 0 is below the minimum 1"},
        BrokenCase{R"("DEGENERATEONHIT")", R"("sometimes")",
                   R"(wear: expected one of DEGENERATEONUSE, DEGENERATEONHIT, found text "sometimes")"},
        BrokenCase{R"([0.3, 0.04, 0.06])", R"([0.3, 0, 0.06])", "size: every edge must be above 0"},
        BrokenCase{R"("projectile": "ProjectileKnife")", R"("shootWeapon": true)",
                   "projectile: a shooting weapon needs the projectile it fires"},
        BrokenCase{R"("trigger": "SwingWeapon", )", "", R"(attack: missing required field "trigger")"},
        BrokenCase{R"("colour")", R"("color")", R"(missing required field "colour")"},
        BrokenCase{R"("model": "Knife01")", R"("model": "")", "model: must not be empty"},
        BrokenCase{R"("SwingWeapon")", R"(" ")", "attack.trigger: holds nothing but blanks"},
        BrokenCase{R"("duration": 0.4)", R"("duration": -0.4)",
                   "attack.duration: -0.4 is below the minimum 0.05"},
        BrokenCase{R"("uses": 5)", R"("uses": 5, "uses": 6)", R"(duplicate key "uses")"}));

// CheckPickUps compares the three tables with one another, so it has to come after all of them
// have been read.
bool ReadTables(engine::DataReader& r, WeaponsDef& out) {
  r.Required("weaponModels", out.weaponModels);
  r.Map("pickUpNames", out.pickUpNames);
  r.Map("pickUps", out.pickUps, ReadPickUp);
  CheckPickUps(r, out);
  return r.Finish();
}

struct TableCase {
  std::string models, names, pickUps;
  const char* error;
};
class BrokenTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(BrokenTables, AreReportedAgainstTheWeaponNames) {
  const TableCase& c = GetParam();
  const std::string text = R"({"weaponModels": )" + c.models + R"(, "pickUpNames": )" + c.names +
                           R"(, "pickUps": )" + c.pickUps + "}";
  auto loaded = engine::LoadDataText<WeaponsDef>(text, kFile, ReadTables);
  // Each case must break exactly one rule, so its tables have to agree in every other respect. The
  // ASSERT also keeps front() from being called on an empty list.
  ASSERT_EQ(loaded.errors.size(), 1u) << text;
  EXPECT_EQ(loaded.errors.front(), c.error);
}

// In turn: the axe's pick-up has no entry, a second pick-up holds a knife that pickUpNames assigns
// to PickupKnife01, and the model "Pan" belongs to no pick-up.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTables,
    ::testing::Values(
        TableCase{R"(["Knife01"])", R"({"Knife": "PickupKnife01", "Axe": "PickupAxe"})",
                  R"({"PickupKnife01": )" + kKnife + "}",
                  R"(data/weapons.json: pickUps: no entry for the pick-up "PickupAxe" of the weapon "Axe")"},
        TableCase{
            R"(["Knife01"])", R"({"Knife": "PickupKnife01"})",
            R"({"PickupKnife01": )" + kKnife + R"(, "PickupKnife02": )" + kKnife + "}",
            R"(data/weapons.json: pickUps: "PickupKnife02" holds the weapon "Knife", whose pick-up in pickUpNames is another)"},
        TableCase{R"(["Knife01", "Pan"])", R"({"Knife": "PickupKnife01"})",
                  R"({"PickupKnife01": )" + kKnife + "}",
                  R"(data/weapons.json: weaponModels: no pick-up has the model "Pan")"}));

}  // namespace
