/*
 * Tests the typed JSON reader by loading small hero files held in strings and comparing the values
 * read and the exact error texts. The readers form a chain: ReadHeroList hands each array element
 * to ReadHero, which hands "upgrades" to ReadUpgrades, which hands each step to ReadUpgradeStep. A
 * reader asks for its keys first and Finish comes last, because keys nobody asked for by then are
 * reported as unknown. Many tests run the whole chain through LoadDataText; others drive a
 * DataReader directly or through ErrorsOf to watch single calls. Since errors are mostly compared
 * as whole lists, a change to the wording, path or order of a message shows up here.
 */
#include "engine/core/data_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

enum class Rarity { Common, Rare, Epic };

// Pairs the text allowed in a file with its value. The error for an unknown rarity lists the names
// in this order: "expected one of Common, Rare, Epic".
constexpr EnumName<Rarity> kRarityNames[] = {
    {"Common", Rarity::Common}, {"Rare", Rarity::Rare}, {"Epic", Rarity::Epic}};

// The default value of 1.0 is checked: a step without "value" must come out as 1.0 even when the
// step before it set 1.5.
struct UpgradeStep {
  int cost = 0;
  float value = 1.0f;
};

struct Upgrades {
  std::vector<UpgradeStep> health;
  int maxLevel = 5;
};

// Brings together the kinds of value the reader handles, from plain numbers to a nested object.
// Several defaults, such as speed 3.5 and weapon "Bat", are neither zero nor empty, so a field
// that kept its default can be told from one that was cleared.
struct HeroDef {
  std::string name;
  int unlockCost = 0;
  float speed = 3.5f;
  bool locked = true;
  double weight = 70.0;
  Rarity rarity = Rarity::Common;
  Color costume = Color::white();
  Vector3 spawn = Vector3::zero();
  Vector2 portraitOffset = Vector2::one();
  std::string weapon = "Bat";
  std::vector<std::string> combo;
  std::vector<std::string> tags;
  std::vector<int> comboDamage;
  std::map<std::string, float> stats;
  Upgrades upgrades;
};

struct HeroList {
  std::vector<HeroDef> heroes;
};

// A set here and a vector below, so that Reference is tried with both kinds of container. The set
// is sorted, which matches the expected message "expected one of Bat, Knife, Laser".
const std::set<std::string> kWeapons = {"Bat", "Knife", "Laser"};
const std::vector<std::string> kMoves = {"Jab", "Kick", "Uppercut"};

// The range given to "cost" is part of the tests: -1 must fail as "below the minimum 0". Finish
// has to follow both reads, or "cost" and "value" would count as unknown keys.
bool ReadUpgradeStep(DataReader& r, UpgradeStep& out) {
  r.Required("cost", out.cost, 0, 1000000);
  r.Optional("value", out.value);
  return r.Finish();
}

// Leaves Finish to the reader that opened it, as a forgetful loader would.
bool ReadUpgrades(DataReader& r, Upgrades& out) {
  r.Array("health", out.health, ReadUpgradeStep);
  r.Optional("maxLevel", out.maxLevel, 1, 10);
  // True is returned even when a read above failed. The fault still counts, because the read has
  // already put it in the error list; a maxLevel of 11 is reported this way in
  // NestedObjectsReportTheirFullPath.
  return true;
}

// The results of the single reads are dropped on purpose of collecting: a failed read records its
// error and the next one still runs, so one pass finds several faults in a hero. The order of the
// calls matters too, since the tests expect errors in reading order, for example "stats" before
// "upgrades".
bool ReadHero(DataReader& r, HeroDef& out) {
  r.Required("name", out.name);
  r.Optional("unlockCost", out.unlockCost, 0, 100000);
  r.Optional("speed", out.speed, 0.0f, 20.0f);
  r.Optional("locked", out.locked);
  r.Optional("weight", out.weight);
  r.Enum("rarity", out.rarity, kRarityNames);
  r.Optional("costume", out.costume);
  r.Optional("spawn", out.spawn);
  r.Optional("portraitOffset", out.portraitOffset);
  r.Reference("weapon", out.weapon, kWeapons);
  r.Reference("combo", out.combo, kMoves);
  r.Optional("tags", out.tags);
  // For an array the bounds apply to the elements, not to their number: [5, 0] fails at
  // comboDamage[1] because 0 is below 1.
  r.Optional("comboDamage", out.comboDamage, 1, 99);
  r.Map("stats", out.stats);
  r.Object("upgrades", out.upgrades, ReadUpgrades);
  return r.Finish();
}

bool ReadHeroList(DataReader& r, HeroList& out) {
  // Without this argument an absent array is accepted, as "health" is in ReadUpgrades. With it,
  // the text {} gives the error that "heroes" is missing.
  r.Array("heroes", out.heroes, ReadHero, Presence::Required);
  return r.Finish();
}

constexpr const char* kFileName = "data/heroes.json";
// "name" is the only field ReadHero requires, so this is about the shortest hero that loads
// without an error.
constexpr const char* kGoodHero = R"({"name": "Ace"})";

// Loads a hero list whose second hero is the given object text, so that paths read heroes[1].
LoadResult<HeroList> LoadWithSecondHero(const std::string& hero) {
  // The first hero has no faults, so an error can only come from the second. The given text is
  // pasted in unchanged and need not be an object: "5" becomes the second element and is reported
  // as an integer found at heroes[1].
  return LoadDataText(Str(R"({"heroes": [)", kGoodHero, ", ", hero, "]}"), kFileName, ReadHeroList);
}

// The first hero sets every field of HeroDef and the second only its name, so one load covers both
// reading and defaults. The numbers also cross types: speed 4 is an integer read into a float, and
// cost 250.0 is a decimal read into an int.
TEST(DataReaderTest, FullHeroIsReadAndAbsentFieldsKeepTheirDefaults) {
  auto loaded = LoadDataText(R"({"heroes": [
    {"name": "Rex", "unlockCost": 1200, "speed": 4, "locked": false, "weight": 81.5, "rarity": "Epic",
     "costume": "#ff8000", "spawn": [1, 2.5, -3], "portraitOffset": [0.25, 0], "weapon": "Laser",
     "combo": ["Jab", "Kick"], "tags": ["tank", "slow"], "comboDamage": [5, 7, 12],
     "stats": {"power": 3, "fire rate": 0.5},
     "upgrades": {"health": [{"cost": 100, "value": 1.5}, {"cost": 250.0}], "maxLevel": 2}},
    {"name": "Plain"}
  ]})",
                             kFileName, ReadHeroList);
  // ASSERT, not EXPECT, because the lines below go through loaded.value, which a failed load would
  // not provide. The size check after it guards the indexing in the same way.
  ASSERT_TRUE(loaded.ok()) << testing::PrintToString(loaded.errors);
  ASSERT_EQ(loaded.value->heroes.size(), 2u);

  const HeroDef& rex = loaded.value->heroes[0];
  EXPECT_EQ(rex.name, "Rex");
  EXPECT_EQ(rex.unlockCost, 1200);
  EXPECT_FLOAT_EQ(rex.speed, 4.0f);
  EXPECT_FALSE(rex.locked);
  EXPECT_DOUBLE_EQ(rex.weight, 81.5);
  EXPECT_EQ(rex.rarity, Rarity::Epic);
  // "#ff8000" splits into ff, 80 and 00, which are the bytes 255, 128 and 0.
  EXPECT_EQ(rex.costume, Color::FromBytes(255, 128, 0));
  EXPECT_EQ(rex.spawn, Vector3(1, 2.5f, -3));
  EXPECT_EQ(rex.portraitOffset, Vector2(0.25f, 0));
  EXPECT_EQ(rex.weapon, "Laser");
  EXPECT_EQ(rex.combo, (std::vector<std::string>{"Jab", "Kick"}));
  EXPECT_EQ(rex.tags, (std::vector<std::string>{"tank", "slow"}));
  EXPECT_EQ(rex.comboDamage, (std::vector<int>{5, 7, 12}));
  EXPECT_EQ(rex.stats, (std::map<std::string, float>{{"fire rate", 0.5f}, {"power", 3.0f}}));
  ASSERT_EQ(rex.upgrades.health.size(), 2u);
  EXPECT_EQ(rex.upgrades.health[0].cost, 100);
  EXPECT_FLOAT_EQ(rex.upgrades.health[0].value, 1.5f);
  EXPECT_EQ(rex.upgrades.health[1].cost, 250);
  EXPECT_FLOAT_EQ(rex.upgrades.health[1].value, 1.0f) << "each element starts from its own defaults";
  EXPECT_EQ(rex.upgrades.maxLevel, 2);

  const HeroDef& plain = loaded.value->heroes[1];
  // The comparison uses a freshly built HeroDef instead of literals, so changing a default in the
  // struct needs no change in these checks, apart from "locked", which is expected to be true.
  const HeroDef defaults;
  EXPECT_EQ(plain.name, "Plain");
  EXPECT_EQ(plain.unlockCost, defaults.unlockCost);
  EXPECT_FLOAT_EQ(plain.speed, defaults.speed);
  EXPECT_TRUE(plain.locked);
  EXPECT_EQ(plain.rarity, defaults.rarity);
  EXPECT_EQ(plain.costume, defaults.costume);
  EXPECT_EQ(plain.portraitOffset, defaults.portraitOffset);
  EXPECT_EQ(plain.weapon, defaults.weapon);
  EXPECT_TRUE(plain.stats.empty());
  EXPECT_EQ(plain.upgrades.maxLevel, defaults.upgrades.maxLevel);
}

TEST(DataReaderTest, ColoursAreReadFromEveryWrittenForm) {
  struct Case {
    std::string text;
    Color color;
  };
  // Numbers run from 0 to 1 and hex pairs from 00 to ff, in either letter case. Alpha may be left
  // out, and the colour is then opaque: [0, 0.5, 1] gets alpha 1. In "#10203040" the last pair is
  // the alpha, so the bytes are 16, 32, 48 and 64.
  const Case cases[] = {
      {"[0, 0.5, 1]", Color(0, 0.5f, 1, 1)},
      {"[1, 0, 0, 0.25]", Color(1, 0, 0, 0.25f)},
      {R"("#0080Ff")", Color::FromBytes(0, 128, 255)},
      {R"("#10203040")", Color::FromBytes(16, 32, 48, 64)},
  };
  for (const Case& c : cases) {
    auto loaded = LoadWithSecondHero(Str(R"({"name": "B", "costume": )", c.text, "}"));
    // A failed ASSERT leaves the whole test, not just this turn of the loop, so the later colours
    // are not tried after a load that failed.
    ASSERT_TRUE(loaded.ok()) << c.text << testing::PrintToString(loaded.errors);
    EXPECT_EQ(loaded.value->heroes[1].costume, c.color) << c.text;
  }
}

TEST(DataReaderTest, WholeNumbersAreAcceptedWhereverTheyMeanTheSame) {
  // 300.0 has no fraction and so fits an int, while 7 and 90 widen to float and double. The
  // counterpart is 2.5 for "unlockCost", which EachFaultyFieldGivesExactlyItsError expects to be
  // refused.
  auto loaded = LoadWithSecondHero(R"({"name": "B", "unlockCost": 300.0, "speed": 7, "weight": 90})");
  ASSERT_TRUE(loaded.ok()) << testing::PrintToString(loaded.errors);
  EXPECT_EQ(loaded.value->heroes[1].unlockCost, 300);
  EXPECT_FLOAT_EQ(loaded.value->heroes[1].speed, 7.0f);
  EXPECT_DOUBLE_EQ(loaded.value->heroes[1].weight, 90.0);
}

TEST(DataReaderTest, EachFaultyFieldGivesExactlyItsError) {
  struct Case {
    std::string hero;
    std::string error;
  };
  // The common start of the paths. A fault of the object itself goes on with ": ", a fault of a
  // field with its name, such as ".unlockCost: ".
  const std::string at = "data/heroes.json: heroes[1]";
  // Unknown, missing and duplicate keys are reported at the object that should or does hold them,
  // bad values at the field, and bad elements with their index, as in .combo[1]. A map key with a
  // blank is quoted: .stats["fire rate"]. A close name brings a suggestion, so "Lazer" leads to
  // "Laser", while "Spoon" resembles nothing and gets the list of choices. A null is not the same
  // as an absent field: "weight": null is an error.
  const Case cases[] = {
      {R"({"name": "B", "sped": 4})", at + R"(: unknown key "sped" (did you mean "speed"?))"},
      {R"({"name": "B", "flying": true})", at + R"(: unknown key "flying")"},
      {R"({"name": "B", "unlockCost": "abc"})", at + R"(.unlockCost: expected an integer, found text "abc")"},
      {R"({"name": "B", "unlockCost": 2.5})", at + ".unlockCost: expected an integer, found the number 2.5"},
      {R"({"unlockCost": 5})", at + R"(: missing required field "name")"},
      {R"({"name": 7})", at + ".name: expected text, found the integer 7"},
      {R"({"name": "B", "unlockCost": 250000})", at + ".unlockCost: 250000 is above the maximum 100000"},
      {R"({"name": "B", "unlockCost": -5})", at + ".unlockCost: -5 is below the minimum 0"},
      {R"({"name": "B", "speed": 25.5})", at + ".speed: 25.5 is above the maximum 20"},
      {R"({"name": "B", "locked": "yes"})", at + R"(.locked: expected true or false, found text "yes")"},
      {R"({"name": "B", "weight": null})", at + ".weight: expected a number, found null"},
      {R"({"name": "B", "weapon": "Lazer"})",
       at + R"(.weapon: unknown name "Lazer" (did you mean "Laser"?))"},
      {R"({"name": "B", "weapon": "Spoon"})",
       at + R"(.weapon: unknown name "Spoon", expected one of Bat, Knife, Laser)"},
      {R"({"name": "B", "combo": ["Jab", "Kik"]})",
       at + R"(.combo[1]: unknown name "Kik" (did you mean "Kick"?))"},
      {R"({"name": "B", "rarity": "Legend"})",
       at + R"(.rarity: expected one of Common, Rare, Epic, found text "Legend")"},
      {R"({"name": "B", "rarity": 2})",
       at + ".rarity: expected one of Common, Rare, Epic, found the integer 2"},
      {R"({"name": "B", "spawn": [1, 2]})",
       at + ".spawn: expected an array of 3 numbers, found an array of 2 items"},
      {R"({"name": "B", "spawn": [1, "up", 2]})", at + R"(.spawn[1]: expected a number, found text "up")"},
      {R"({"name": "B", "costume": [1.5, 0, 0]})", at + ".costume[0]: 1.5 is above the maximum 1"},
      {R"({"name": "B", "costume": "red"})",
       at + R"(.costume: expected a colour as [r, g, b], [r, g, b, a] or "#rrggbb", found text "red")"},
      {R"({"name": "B", "tags": "tank"})", at + R"(.tags: expected an array, found text "tank")"},
      {R"({"name": "B", "tags": ["a", 3]})", at + ".tags[1]: expected text, found the integer 3"},
      {R"({"name": "B", "comboDamage": [5, 0]})", at + ".comboDamage[1]: 0 is below the minimum 1"},
      {R"({"name": "B", "stats": {"power": "high"}})",
       at + R"(.stats.power: expected a number, found text "high")"},
      {R"({"name": "B", "stats": {"fire rate": true}})",
       at + R"(.stats["fire rate"]: expected a number, found true)"},
      {R"({"name": "B", "stats": [1]})", at + ".stats: expected an object, found an array of 1 item"},
      {R"({"name": "B", "name": "C"})", at + R"(: duplicate key "name")"},
      {"5", at + ": expected an object, found the integer 5"},
  };
  for (const Case& c : cases) {
    auto loaded = LoadWithSecondHero(c.hero);
    EXPECT_FALSE(loaded.ok()) << c.hero;
    // Comparing the whole list also catches a second error that follows from the same fault, such
    // as a misspelt value being reported once as bad and once as unread.
    EXPECT_EQ(loaded.errors, std::vector<std::string>{c.error}) << c.hero;
  }
}

TEST(DataReaderTest, NestedObjectsReportTheirFullPath) {
  auto loaded = LoadWithSecondHero(R"({"name": "B", "upgrades": {
      "health": [{"cost": 10}, {"cost": "x", "vaule": 2}, {"value": 3}], "maxLevel": 11, "extra": 1}})");
  EXPECT_FALSE(loaded.ok());
  const std::string at = "data/heroes.json: heroes[1].upgrades";
  // The order follows the reading. Each health step is finished before the next begins, so the bad
  // cost in step 1 and its unknown "vaule" come before step 2. Then comes maxLevel, and "extra" is
  // last because a key is known to be unread only when the object is finished. That it is reported
  // at all shows that the object gets finished although ReadUpgrades does not do it.
  EXPECT_EQ(loaded.errors, (std::vector<std::string>{
                               at + R"(.health[1].cost: expected an integer, found text "x")",
                               at + R"(.health[1]: unknown key "vaule" (did you mean "value"?))",
                               at + R"(.health[2]: missing required field "cost")",
                               at + ".maxLevel: 11 is above the maximum 10",
                               at + R"(: unknown key "extra")",
                           }));
}

TEST(DataReaderTest, EveryProblemOfAFileIsCollectedInFileOrder) {
  // One faulty hero does not stop the next from being read, and a missing name does not stop the
  // read of "unlockCost". 1e6 passes as an integer, since it is whole, and fails only on the
  // range, printed as 1000000. "version" belongs to the root object, which is finished after its
  // heroes, so it comes last.
  auto loaded = LoadDataText(R"({"heroes": [
      {"name": "A", "speed": "fast", "rarity": "Mythic"},
      {"unlockCost": 1e6},
      {"name": "C"}
    ], "version": 2})",
                             kFileName, ReadHeroList);
  EXPECT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.errors, (std::vector<std::string>{
                               R"(data/heroes.json: heroes[0].speed: expected a number, found text "fast")",
                               "data/heroes.json: heroes[0].rarity: expected one of Common, Rare, Epic, "
                               R"(found text "Mythic")",
                               R"(data/heroes.json: heroes[1]: missing required field "name")",
                               "data/heroes.json: heroes[1].unlockCost: 1000000 is above the maximum 100000",
                               R"(data/heroes.json: unknown key "version")",
                           }));
}

TEST(DataReaderTest, WholeFileFaultsNameTheFile) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"{\"heroes\": [\n  {\"name\": \"A\",}\n]}",
       "data/heroes.json: line 2, column 16: syntax error while parsing object key - unexpected '}'; "
       "expected string literal"},
      {"[{\"name\": \"A\"}]", "data/heroes.json: expected an object, found an array of 1 item"},
      {"{}", R"(data/heroes.json: missing required field "heroes")"},
      {R"({"heroes": {"name": "A"}})", "data/heroes.json: heroes: expected an array, found an object"},
  };
  for (const Case& c : cases) {
    auto loaded = LoadDataText(c.text, kFileName, ReadHeroList);
    EXPECT_FALSE(loaded.ok()) << c.text;
    EXPECT_EQ(loaded.errors, std::vector<std::string>{c.error}) << c.text;
  }
}

TEST(DataReaderTest, FilesAreLoadedFromDiskAndAMissingFileIsAnError) {
  std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "data_reader_test";
  // Does nothing when the folder is left from an earlier run, so the test can be repeated.
  std::filesystem::create_directories(folder);
  // The stream is a temporary and is destroyed at the end of this statement, which flushes and
  // closes the file before LoadDataFile opens it.
  std::ofstream(folder / "heroes.json") << R"({"heroes": [{"name": "Disk", "weapon": "Knife"}]})";

  auto loaded = LoadDataFile(folder / "heroes.json", ReadHeroList);
  ASSERT_TRUE(loaded.ok()) << testing::PrintToString(loaded.errors);
  EXPECT_EQ(loaded.value->heroes.at(0).weapon, "Knife");

  // HeroList is spelled out because the reader is a lambda; with the plain function above, the
  // type is left to deduction.
  auto missing = LoadDataFile<HeroList>(folder / "absent.json",
                                        [](DataReader& r, HeroList& out) { return ReadHeroList(r, out); });
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.errors, std::vector<std::string>{(folder / "absent.json").string() + ": file not found"});
}

TEST(DataReaderTest, ABadValueLeavesTheTargetAsItWas) {
  // The reader keeps adding to this list after it has been built, so the list has to outlive it.
  std::vector<std::string> errors;
  DataValue root = *DataValue::Parse(R"({"speed": "fast", "spawn": [1, 2, "x"], "tags": ["a", 1],
                                          "rarity": "Mythic", "weapon": "Spoon", "health": [{"cost": -1}]})")
                        .value;
  DataReader r(root, "data/hero.json", errors);
  HeroDef hero;
  // Neither this nor the step below is a default, so a read that emptied its target before failing
  // would be noticed.
  hero.tags = {"kept"};
  hero.upgrades.health = {UpgradeStep{7, 2.0f}};

  EXPECT_FALSE(r.Optional("speed", hero.speed));
  // The first two numbers are good and only the third fails, yet none of them may reach the
  // target: spawn has to stay zero instead of becoming (1, 2, 0).
  EXPECT_FALSE(r.Optional("spawn", hero.spawn));
  EXPECT_FALSE(r.Optional("tags", hero.tags));
  EXPECT_FALSE(r.Enum("rarity", hero.rarity, kRarityNames));
  EXPECT_FALSE(r.Reference("weapon", hero.weapon, kWeapons));
  EXPECT_FALSE(r.Array("health", hero.upgrades.health, ReadUpgradeStep));
  // False has two meanings here. The calls above fail on a bad value and record an error; this one
  // only says that the key is absent, which is no fault for an optional field. That is why six
  // errors are expected, not seven.
  EXPECT_FALSE(r.Optional("absent", hero.unlockCost));
  // Every key of the text has been asked for, and a key whose value was bad still counts as read,
  // so Finish adds no error of its own. It returns false because of the earlier ones.
  EXPECT_FALSE(r.Finish());

  EXPECT_EQ(errors.size(), 6u);
  EXPECT_FLOAT_EQ(hero.speed, 3.5f);
  EXPECT_EQ(hero.spawn, Vector3::zero());
  EXPECT_EQ(hero.tags, std::vector<std::string>{"kept"});
  EXPECT_EQ(hero.rarity, Rarity::Common);
  EXPECT_EQ(hero.weapon, "Bat");
  ASSERT_EQ(hero.upgrades.health.size(), 1u);
  EXPECT_EQ(hero.upgrades.health[0].cost, 7);
}

TEST(DataReaderTest, AskingWhetherAKeyExistsDoesNotCountAsReadingIt) {
  std::vector<std::string> errors;
  DataValue root = *DataValue::Parse(R"({"legacy": 1})").value;
  DataReader r(root, "data/settings.json", errors);
  EXPECT_TRUE(r.Has("legacy"));
  EXPECT_FALSE(r.Has("other"));
  EXPECT_FALSE(r.Finish());
  EXPECT_EQ(errors, std::vector<std::string>{R"(data/settings.json: unknown key "legacy")"});
  // Finishing again must add nothing, because a loader may call Finish itself or, like
  // ReadUpgrades, leave it to the reader that opened the object.
  EXPECT_FALSE(r.Finish());
  EXPECT_EQ(errors.size(), 1u) << "finishing twice reports nothing new";
}

TEST(DataReaderTest, LoaderChecksAndRejectionsReachTheErrorList) {
  auto checked = LoadDataText<HeroList>(R"({"heroes": [{"name": "A", "unlockCost": 5}]})", kFileName,
                                        [](DataReader& r, HeroList& out) {
                                          ReadHeroList(r, out);
                                          // The list itself reads without a fault, so this is the
                                          // only error. It takes the place of the general
                                          // "rejected by its loader", which is expected below when
                                          // a loader returns false without having reported
                                          // anything.
                                          r.Error("heroes", "the first hero must be free");
                                          return false;
                                        });
  EXPECT_EQ(checked.errors,
            std::vector<std::string>{"data/heroes.json: heroes: the first hero must be free"});

  // The lambda never asks for "heroes", so its absence is not reported, and an empty object has no
  // unknown keys. That leaves the error list empty until the loader's false is turned into an
  // error.
  auto rejected = LoadDataText<HeroList>(R"({})", kFileName, [](DataReader&, HeroList&) { return false; });
  EXPECT_FALSE(rejected.ok());
  EXPECT_EQ(rejected.errors, std::vector<std::string>{"data/heroes.json: rejected by its loader"});
}

TEST(DataReaderTest, FailedLoadsLogOneErrorLinePerProblem) {
  auto loaded = LoadDataText(R"({"heroes": [{"name": 1}, {}]})", kFileName, ReadHeroList);
  // Created after the load, so that the lines counted are those of LogErrors alone. The load gives
  // two errors: a name that is an integer and a name that is missing.
  LogCapture capture;
  loaded.LogErrors();
  ASSERT_EQ(capture.lines().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(capture.lines()[i].level, LogLevel::Error);
    EXPECT_EQ(capture.lines()[i].text, loaded.errors[i]);
  }
}

// Reads one key of a small object with read, returning every error the reader reported.
template <class Read>
std::vector<std::string> ErrorsOf(const std::string& text, Read read) {
  std::vector<std::string> errors;
  ReadDataText(
      text, "data/x.json",
      [&](DataReader& r) {
        // Finish runs after the caller's reads, so a key that they leave out appears as unknown at
        // the end of the errors.
        read(r);
        return r.Finish();
      },
      errors);
  return errors;
}

TEST(DataReaderTest, TextsMustHoldSomethingAndNoControlCharacters) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {R"({"name": ""})", "data/x.json: name: must not be empty"},
      {R"({"name": " \t\n"})", "data/x.json: name: holds nothing but blanks"},
      {R"({"name": 3})", "data/x.json: name: expected text, found the integer 3"},
      {R"({})", R"(data/x.json: missing required field "name")"},
      {R"({"name": "Ace\u0000"})", "data/x.json: name: holds the control character U+0000 at byte 3"},
      {R"({"name": "A\rce"})", "data/x.json: name: holds the control character U+000D at byte 1"},
      {R"({"name": "A\u007Fce"})", "data/x.json: name: holds the control character U+007F at byte 1"},
      {R"({"name": "Ace", "aliases": ["A", ""]})", "data/x.json: aliases[1]: must not be empty"},
      {R"({"name": "Ace", "aliases": "A"})", R"(data/x.json: aliases: expected an array, found text "A")"},
  };
  for (const Case& c : cases) {
    std::string name = "kept";
    std::vector<std::string> aliases;
    const auto errors = ErrorsOf(c.text, [&](DataReader& r) {
      r.Text("name", name);
      // Text treats a key as required unless told otherwise: {} gives an error for "name" but none
      // for "aliases".
      r.Text("aliases", aliases, Presence::Optional);
    });
    EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.text;
    // The cases with aliases hold a good name, which replaces "kept", so only the other cases can
    // check that a bad or missing name leaves the target alone.
    if (c.text.find("aliases") == std::string::npos) {
      EXPECT_EQ(name, "kept") << c.text;
    }
  }
  std::string plain;
  EXPECT_EQ(ErrorsOf(R"({"note": "a\u0001"})", [&](DataReader& r) { r.Optional("note", plain); }),
            std::vector<std::string>{"data/x.json: note: holds the control character U+0001 at byte 1"})
      << "every text of a file is checked, not only names";
  std::string shown;
  EXPECT_TRUE(
      ErrorsOf(R"({"line": "Game\tOver\nAgain"})", [&](DataReader& r) { r.Text("line", shown); }).empty());
  EXPECT_EQ(shown, "Game\tOver\nAgain") << "tabs and line breaks are text";
}

TEST(DataReaderTest, DuplicateKeysAreReportedAtEveryDepth) {
  auto loaded = LoadDataText(R"({"heroes": [{"name": "A", "name": "B",
      "upgrades": {"health": [{"cost": 1, "cost": 2}]}, "stats": {"hp": 1, "hp": 2}}], "heroes": []})",
                             kFileName, ReadHeroList);
  EXPECT_FALSE(loaded.ok());
  // The second "heroes" stands last in the text but is reported first, so an object's own
  // duplicates come before the faults of its members. They do not stop the reading either, as the
  // faults inside heroes[0] are still found. "stats" comes before "upgrades" because ReadHero
  // reads it first, although the text has them the other way round.
  EXPECT_EQ(loaded.errors, (std::vector<std::string>{
                               R"(data/heroes.json: duplicate key "heroes")",
                               R"(data/heroes.json: heroes[0]: duplicate key "name")",
                               R"(data/heroes.json: heroes[0].stats: duplicate key "hp")",
                               R"(data/heroes.json: heroes[0].upgrades.health[0]: duplicate key "cost")",
                           }));
}

TEST(DataReaderTest, AnArrayKeepingGoodElementsLeavesOutOnlyTheBadOnes) {
  // The old step must be gone afterwards: the good elements replace the content of the target and
  // are not added to it.
  std::vector<UpgradeStep> steps = {UpgradeStep{99, 9.0f}};
  bool allGood = true;
  const auto errors = ErrorsOf(
      R"({"steps": [{"cost": 1}, {"cost": -1}, 5, {"cost": 3, "extra": 1}, {"cost": 4}, {"cost": 5, "cost": 6}]})",
      [&](DataReader& r) { allGood = r.ArrayKeepingGood("steps", steps, ReadUpgradeStep); });
  EXPECT_FALSE(allGood);
  // Of six elements only those at 0 and 4 are clean and are kept, in order. An unknown or
  // duplicate key is enough to drop an element, even if its cost could be read. Array differs from
  // this: one bad element makes it leave the target untouched. The indexes in the errors are those
  // of the file, so the last fault is at steps[5].
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].cost, 1);
  EXPECT_EQ(steps[1].cost, 4);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "data/x.json: steps[1].cost: -1 is below the minimum 0",
                        "data/x.json: steps[2]: expected an object, found the integer 5",
                        R"(data/x.json: steps[3]: unknown key "extra")",
                        R"(data/x.json: steps[5]: duplicate key "cost")",
                    }));
}

TEST(DataReaderTest, FreeKeysSkippedKeysAndElementErrorsAreTheLoadersToUse) {
  std::vector<std::string> keys;
  const auto errors =
      ErrorsOf(R"({"menu/play": "Play", "b": 2, "depends": 3, "notes": ["C4", "X9"]})", [&](DataReader& r) {
        // Each view is copied into a string, so the keys can still be compared after the reader
        // and its data are gone.
        for (std::string_view key : r.Keys()) keys.emplace_back(key);
        std::string play;
        r.Text("menu/play", play);
        r.Skip("depends");
        // Skipping a key that the object does not have is allowed and reports nothing.
        r.Skip("absent");
        std::vector<std::string> notes;
        r.Text("notes", notes);
        // This form of Error takes an index and reports at notes[1]. It comes before the unknown
        // "b", which is found only by the Finish in ErrorsOf.
        r.Error("notes", 1, "not a note");
      });
  EXPECT_EQ(keys, (std::vector<std::string>{"menu/play", "b", "depends", "notes"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"data/x.json: notes[1]: not a note",
                                              R"(data/x.json: unknown key "b")"}))
      << "listing keys reads none of them; a skipped key is not unknown";
  // A key with a slash is quoted in brackets, so that it cannot be taken for a path of its own.
  // With an empty parent the key stands alone, without a leading dot.
  EXPECT_EQ(DataReader::EntryPath("terms", "menu/play"), R"(terms["menu/play"])");
  EXPECT_EQ(DataReader::EntryPath("", "name"), "name");
}

}  // namespace
}  // namespace engine
