/*
 * Checks the level loader against one small level text, kLevelText, and against copies of it that
 * are each changed in one spot. One test loads the text as it stands and compares the resulting
 * LevelDef field by field. The parameterized test makes one replacement per row of kBroken and
 * looks for that row's message among the reported errors. The level text comes from memory, but
 * the file name passed with it still counts: it opens each message, and the last test expects it
 * to be compared with the chapter and level inside. A change to the fixture can therefore upset
 * both the field checks and the search texts of the rows.
 */
#include "content/data/level_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/level_fixture.h"

using content::LevelDef;
using content::LoadLevelText;
using content_testing::FixtureRefs;
using content_testing::kLevelText;

namespace {

// Swaps only the first occurrence of from, so a search text that appears more than once in the
// fixture must carry enough of its surroundings to hit the right place. The match is exact, spaces
// and line breaks included. An empty to cuts the text out, which is how the rows for missing
// fields work.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE records a failure but lets the test run on, and std::string::replace throws
  // std::out_of_range for a start of npos. The guard keeps a search text that is not found an
  // ordinary test failure that names the text.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Ends every line with a newline, the last one too, so that a caller can search for a message plus
// "\n" and know that the message stops there. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// The ASSERT lines stand before each dereference or index that would be undefined if the part were
// absent; the EXPECT lines let the remaining fields be checked after a mismatch.
TEST(LevelLoaderTest, TheFixtureLoadsEveryPartOfALevel) {
  auto loaded = LoadLevelText(kLevelText, "fixture.json", FixtureRefs());
  ASSERT_TRUE(loaded.ok()) << Joined(loaded.errors);
  const LevelDef& level = *loaded.value;
  EXPECT_EQ(level.SceneName(), "Level_2_3");
  EXPECT_EQ(level.chapterToUnlockOnWin, 2);
  // The fixture's own level is 3 and the one it unlocks is 4, so mixing up the two pairs would
  // show here. The chapters are both 2 and could not tell them apart.
  EXPECT_EQ(level.levelToUnlockOnWin, 4);
  EXPECT_EQ(level.maxNumberOfCoinRewards, 7);
  ASSERT_EQ(level.waves.size(), 2u);
  EXPECT_EQ(level.waves[0].name, "First");
  // The second wave has no name in the fixture, so this is the default name.
  EXPECT_EQ(level.waves[1].name, "Wave");
  EXPECT_EQ(level.waves[0].enemyCount(), 2);
  // The axe man has rank 1 and the random enemy gives no rank, which counts as slot 0; together
  // they fill slots 0 and 1. The row "slots taken twice" relies on the same default.
  EXPECT_EQ(level.waves[1].slotCount(), 2);
  const content::SpawnerDef& punk = level.waves[0].spawners[0];
  EXPECT_EQ(punk.preset, content::EnemyPreset::NOVICE);
  EXPECT_EQ(punk.weapon, "Knife");
  EXPECT_EQ(punk.positions[1], (engine::Vector3{-6, 0, -1}));
  EXPECT_EQ(level.waves[1].spawners[0].tactic, content::SpawnTactic::STANDSTILL);
  const BossTraits& boss = level.waves[1].spawners[0].bossTraits;
  EXPECT_TRUE(boss.shrugsOffBlows);
  EXPECT_TRUE(boss.keepsTacticWhenHit);
  // The fixture sets two of the boss traits and leaves this one out, so it must stay false. The
  // punk below has no bossTraits object at all.
  EXPECT_FALSE(boss.holdsFacing);
  EXPECT_FALSE(punk.bossTraits.shrugsOffBlows);
  EXPECT_EQ(level.waves[1].spawners[1].walkSpeed, content::SpawnTime::slow);
  // No health is given for this spawner; 100 is the default.
  EXPECT_EQ(level.waves[1].spawners[1].health, 100);
  EXPECT_EQ(level.props[0].shape, content::SolidShape::Cylinder);
  ASSERT_TRUE(level.deathZones[0].revivePoint.has_value());
  // Both zone lists are checked for a revive point: the death zone gives one, and this zone, which
  // gives none, must load without an error and leave the optional empty.
  EXPECT_FALSE(level.enemySpaceZones[0].revivePoint.has_value());
  EXPECT_TRUE(level.dialogTriggers[0].levelStart);
  ASSERT_TRUE(level.bossArena.has_value());
  EXPECT_EQ(level.bossArena->walls.size(), 1u);
  const content::LevelObjectsDef& objects = level.objects;
  ASSERT_EQ(objects.killBoxes.size(), 1u);
  EXPECT_TRUE(objects.killBoxes[0].restartOnPlayerKill);
  // Only restartOnPlayerKill is set in the fixture, so the two flags must be read separately.
  EXPECT_FALSE(objects.killBoxes[0].restartOnEnemyKill);
  ASSERT_EQ(objects.swingTraps.size(), 1u);
  EXPECT_FLOAT_EQ(objects.swingTraps[0].offsetTime, 0.5f);
  // The trap's damage is 5 and its aiDamage 15, so a loader that used one for the other would fail
  // here.
  EXPECT_EQ(objects.swingTraps[0].aiDamage, 15);
  EXPECT_EQ(objects.barriers.size(), 1u);
  ASSERT_EQ(objects.breakables.size(), 1u);
  EXPECT_EQ(objects.breakables[0].kind, content::BreakableKind::Barrel);
  EXPECT_FALSE(objects.breakables[0].destroyOnHit);
  EXPECT_EQ(objects.crates, (std::vector<engine::Vector3>{{-20, 0, 3}}));
  EXPECT_EQ(objects.trainingDummies.size(), 1u);
  ASSERT_EQ(objects.healthPickups.size(), 1u);
  EXPECT_EQ(objects.healthPickups[0].restoreHP, 30);
}

// One edit to the fixture and the complaint it must cause.
struct BrokenCase {
  // Becomes the test's name once its punctuation and spaces are replaced, so two rows must not
  // differ in those alone.
  const char* what;
  const char* from;
  const char* to;
  // The whole message from the file name to its last character, since the test matches its end as
  // well.
  const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenLevelTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevelTest, IsRejectedWithFileAndField) {
  const BrokenCase& c = GetParam();
  const std::string text = Replace(kLevelText, c.from, c.to);
  auto loaded = LoadLevelText(text, "fixture.json", FixtureRefs());
  EXPECT_FALSE(loaded.ok());
  // Other errors may be reported beside the expected one, because a single edit can upset several
  // rules. The added newline rejects a message that merely begins with the expected text.
  EXPECT_NE(Joined(loaded.errors).find(std::string(c.error) + "\n"), std::string::npos)
      << Joined(loaded.errors);
}

// Many rows sit close to a limit worked out from the fixture. The floor is 28 long around x = -10
// and so ends at x = 4, which puts a spawn point at 4.5 just past it. An area 12 deep around z = 0
// reaches from -6 to 6, while the bounds stop at -5 and 5. Moving the second wave's centre to x =
// -4 makes it equal to the first wave's, and equal already counts as not beyond. New numbers in
// the fixture need new numbers here.
const BrokenCase kBroken[] = {
    {"second enemy's line without its speaker", R"("type": "PLAYER", "speaker": "hero")",
     R"("type": "ENEMY2", "speaker": "hero")",
     R"(fixture.json: dialogTriggers[0].secondSpeaker: an ENEMY2 line needs the second speaker ("secondSpeaker": true))"},
    {"tutorial outside chapter 0", R"("maxCoinRewards": 7,)",
     R"("maxCoinRewards": 7, "tutorial": {"atStart": ["ShowMoveTutorial"]},)",
     "fixture.json: tutorial: only a chapter 0 level has a tutorial"},
    {"tutorial waiting for a wave the level lacks", R"("chapter": 2, "level": 3,)",
     R"("chapter": 0, "level": 3, "tutorial": {"triggers": [{"center": [-19, 2, 0], "size": [1, 4, 8],
      "steps": ["showBombBlastTuturial"]}]},)",
     "fixture.json: tutorial.triggers[0].steps: showBombBlastTuturial waits for wave 6 but the level has 2 "
     "waves"},
    {"tutorial trigger revealing nothing", R"("chapter": 2, "level": 3,)",
     R"("chapter": 0, "level": 3, "tutorial": {"triggers": [{"center": [-19, 2, 0], "size": [1, 4, 8],
      "steps": ["showJumpTutorial"], "next": 0}]},)",
     "fixture.json: tutorial.triggers[0].next: there is no other trigger 0 to reveal"},
    {"unknown tutorial step", R"("maxCoinRewards": 7,)",
     R"("maxCoinRewards": 7, "tutorial": {"onPress": [{"action": "Kick", "step": "FinishKick"}]},)",
     R"(fixture.json: tutorial.onPress[0].step: unknown name "FinishKick", expected one of ShowForward, )"
     "ShowMoveTutorial, FinishKickTutorial, PunchTutorialLevel2, ShowGrabTutorial, ShowGrabKickTutorial, "
     "PickupWeapon"},
    {"level-start dialog away from the spawn point", R"("center": [2, 1, 0], "size": [3, 2, 8], "levelStart")",
     R"("center": [-1, 1, 0], "size": [1, 2, 8], "levelStart")",
     "fixture.json: dialogTriggers[0]: a level-start dialog must hold the spawn point (2, 0, 0), or the level "
     "never starts"},
    {"unknown key", R"("maxCoinRewards")", R"("maxCoinReward")",
     R"(fixture.json: unknown key "maxCoinReward" (did you mean "maxCoinRewards"?))"},
    {"wrong type", R"("level": 3)", R"("level": "3")",
     R"(fixture.json: level: expected an integer, found text "3")"},
    {"missing field", R"("camera": {"minLeft": 0, "maxRight": -20},)", "",
     R"(fixture.json: missing required field "camera")"},
    {"missing nested field", R"("area": {"center": [-4, 2, 0], "size": [8, 4, 8]},)", "",
     R"(fixture.json: waves[0]: missing required field "area")"},
    {"out of range", R"("rank": 1)", R"("rank": -1)",
     "fixture.json: waves[1].spawners[0].rank: -1 is below the minimum 0"},
    {"flat box", R"("size": [4, 1, 8], "revivePoint")", R"("size": [4, 0, 8], "revivePoint")",
     "fixture.json: deathZones[0].size: every edge must be longer than 0"},
    {"unknown enemy", R"("Character_PunkGuy")", R"("Character_Punkguy")",
     R"(fixture.json: waves[0].spawners[0].enemy: unknown name "Character_Punkguy" (did you mean "Character_PunkGuy"?))"},
    {"unknown pick-up", R"("PickupKnife01")", R"("PickupKnive01")",
     R"(fixture.json: pickups[0].template: unknown name "PickupKnive01" (did you mean "PickupKnife01"?))"},
    {"unknown weapon", R"("weapon": "Knife")", R"("weapon": "Spoon")",
     R"(fixture.json: waves[0].spawners[0].weapon: unknown name "Spoon")"},
    {"unknown boss trait", R"("shrugsOffBlows")", R"("shrugsOffBlow")",
     R"(fixture.json: waves[1].spawners[0].bossTraits: unknown key "shrugsOffBlow" (did you mean "shrugsOffBlows"?))"},
    {"unknown preset", R"("NOVICE")", R"("Novice")",
     R"(fixture.json: waves[0].spawners[0].preset: expected one of NOVICE, EASY, MODERATE, HARD, INSANE, found text "Novice")"},
    {"area outside the bounds", R"("center": [-14, 2, 0], "size": [10, 4, 8])",
     R"("center": [-14, 2, 0], "size": [10, 4, 12])",
     "fixture.json: waves[1].area: the box from (-19, 0, -6) to (-9, 4, 6) does not lie inside the level "
     "bounds"},
    {"waves out of order", R"("center": [-14, 2, 0], "size": [10, 4, 8])",
     R"("center": [-4, 2, 0], "size": [10, 4, 8])",
     "fixture.json: waves[1].area: its centre does not lie beyond waves[0] (waves follow the direction of "
     "play, "
     "towards negative x)"},
    {"spawn position outside the bounds", "[-16, 0, 2]", "[-16, 0, 7]",
     "fixture.json: waves[1].spawners[1].positions[0]: (-16, 0, 7) lies outside the level bounds"},
    {"positions short of the count", R"("count": 2)", R"("count": 3)",
     "fixture.json: waves[0].spawners[0].positions: 2 positions for a count of 3"},
    {"slots taken twice", R"("rank": 1)", R"("rank": 0)",
     "fixture.json: waves[1].spawners[1].rank: slot 0 is already taken by spawners[0]"},
    {"wave without spawners",
     R"({"enemy": "Character_AxeMan", "rank": 1, "positions": [[-15, 0, 0]], "tactic": "STANDSTILL",
                   "bossTraits": {"shrugsOffBlows": true, "keepsTacticWhenHit": true}},
                  {"enemy": "Random", "positions": [[-16, 0, 2]], "walkSpeed": "slow"})",
     "", "fixture.json: waves[1].spawners: a wave needs at least one spawner"},
    {"spawn point off the floor", R"("spawnPoint": [2, 0, 0])", R"("spawnPoint": [4.5, 0, 0])",
     "fixture.json: spawnPoint: (4.5, 0, 0) does not stand above the floor"},
    {"camera limits reversed", R"("maxRight": -20)", R"("maxRight": 5)",
     "fixture.json: camera.maxRight: must be smaller than minLeft (the stage runs towards negative x)"},
    {"empty dialog", R"([{"type": "PLAYER", "speaker": "hero", "dialog": "intro1"}])", "[]",
     "fixture.json: dialogTriggers[0].lines: a dialog needs at least one line"},
    {"empty dialog line", R"("dialog": "intro1")", R"("dialog": "")",
     "fixture.json: dialogTriggers[0].lines[0].dialog: must not be empty"},
    {"enemy line without speaker", R"({"type": "PLAYER", "speaker": "hero")", R"({"type": "ENEMY")",
     "fixture.json: dialogTriggers[0].lines[0].speaker: an enemy's line needs its speaker's name"},
    {"enemy without damage", R"("weapon": "Knife")", R"("weapon": "Knife", "kickPower": 0)",
     "fixture.json: waves[0].spawners[0].kickPower: 0 is below the minimum 1"},
    {"absurd number", R"("maxRight": -20)", R"("maxRight": -1e308)",
     "fixture.json: camera.maxRight: -1e+308 is below the minimum -3.4028235e+38"},
    {"duplicate key", R"("level": 3,)", R"("level": 3, "level": 4,)",
     R"(fixture.json: duplicate key "level")"},
    {"unknown breakable", R"("kind": "Barrel")", R"("kind": "Vase")",
     R"(fixture.json: breakables[0].kind: expected one of Crate, Barrel, found text "Vase")"},
    {"swing trap into the floor", R"("length": 3,)", R"("length": 4.4,)",
     "fixture.json: swingTraps[0].length: the weight would hang into the floor"},
    {"health pick-up outside the bounds", "[-9, 0, 3]", "[-9, 0, 9]",
     "fixture.json: healthPickups[0].position: (-9, 0, 9) lies outside the level bounds"},
    {"flat kill box", R"("size": [1, 1, 8], "restartOnPlayerKill")",
     R"("size": [1, 0, 8], "restartOnPlayerKill")",
     "fixture.json: killBoxes[0].size: every edge must be longer than 0"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenLevelTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name and wants each name once per suite. "wrong type"
                           // becomes "wrong_type". The cast to unsigned char matters because
                           // std::isalnum is undefined for negative values.
                           std::string name = param.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(LevelLoaderTest, AFileNamedForAnotherLevelIsRejected) {
  auto loaded = LoadLevelText(kLevelText, "levels/Level_2_4.json", FixtureRefs());
  EXPECT_FALSE(loaded.ok());
  // Compares the whole joined text, so the mismatch of names must be the only problem reported.
  // The name "fixture.json" in the other tests states no chapter or level to compare.
  EXPECT_EQ(
      Joined(loaded.errors),
      "levels/Level_2_4.json: chapter, level: the file name says Level_2_4 but the file holds Level_2_3\n");
}

}  // namespace
