/*
 * Reads a level file into a LevelDef in two stages and reports what is wrong with it by field.
 * First the Read functions follow the nesting of the JSON and check fields by themselves: types,
 * ranges, known names. If that succeeds, CheckLevelGeometry compares the parts with each other,
 * such as positions with the bounds and wave slots with their spawners. Problems are collected as
 * texts instead of stopping at the first, and one of either stage makes the load fail. LevelRefs
 * carries the template names a pick-up may use and has to be built before a level is read.
 */
#include "content/data/level_loader.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "content/data/boss_names.h"
#include "content/data/catalogue_loader.h"
#include "content/data/enemy_names.h"
#include "content/data/level_objects_loader.h"
#include "content/data/tutorial_loader.h"
#include "core/catalogue/catalogue_def.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace content {
namespace {
using engine::DataReader;
using engine::EnumName;
using engine::Presence;
using engine::Str;
using engine::Vector3;

// The texts in these tables are the spellings used in level files, so changing one makes existing
// files unreadable.
constexpr EnumName<SolidShape> kShapes[] = {{"Box", SolidShape::Box}, {"Cylinder", SolidShape::Cylinder}};
constexpr EnumName<EnemyPreset> kPresets[] = {{"NOVICE", EnemyPreset::NOVICE},
                                              {"EASY", EnemyPreset::EASY},
                                              {"MODERATE", EnemyPreset::MODERATE},
                                              {"HARD", EnemyPreset::HARD},
                                              {"INSANE", EnemyPreset::INSANE}};
constexpr EnumName<SpawnTime> kTimes[] = {
    {"fast", SpawnTime::fast}, {"medium", SpawnTime::medium}, {"slow", SpawnTime::slow}};
constexpr EnumName<SpawnDistance> kDistances[] = {
    {"far", SpawnDistance::far}, {"medium", SpawnDistance::medium}, {"near", SpawnDistance::near}};
constexpr EnumName<SpawnTactic> kTactics[] = {{"ENGAGE", SpawnTactic::ENGAGE},
                                              {"KEEPCLOSEDISTANCE", SpawnTactic::KEEPCLOSEDISTANCE},
                                              {"KEEPMEDIUMDISTANCE", SpawnTactic::KEEPMEDIUMDISTANCE},
                                              {"KEEPFARDISTANCE", SpawnTactic::KEEPFARDISTANCE},
                                              {"STANDSTILL", SpawnTactic::STANDSTILL}};
constexpr EnumName<DialogSpeaker> kSpeakers[] = {{"PLAYER", DialogSpeaker::PLAYER},
                                                 {"ENEMY", DialogSpeaker::ENEMY},
                                                 {"ENEMY2", DialogSpeaker::ENEMY2},
                                                 {"ACTION", DialogSpeaker::ACTION}};

std::string Describe(Vector3 p) { return Str("(", p.x, ", ", p.y, ", ", p.z, ")"); }

// For a box that is an object of its own, such as a wave's area. Where centre and size stand among
// other fields, ReadBoxFields is called directly and the outer reader calls Finish.
bool ReadBox(DataReader& r, LevelBox& out) {
  ReadBoxFields(r, out);
  return r.Finish();
}

bool ReadSolid(DataReader& r, SolidDef& out) {
  r.Text("name", out.name, Presence::Optional);
  ReadBoxFields(r, out.box);
  r.Enum("shape", out.shape, kShapes);
  r.Optional("color", out.color);
  r.Optional("visible", out.visible);
  return r.Finish();
}

bool ReadZone(DataReader& r, ZoneDef& out) {
  ReadBoxFields(r, out.box);
  Vector3 revive;
  // Read into a local first, so that revivePoint stays empty when the field is left out instead of
  // holding a point at the origin.
  if (r.Optional("revivePoint", revive)) out.revivePoint = revive;
  return r.Finish();
}

// Writes straight into the LevelDef, since the two numbers have no struct of their own. Chapters
// start at 0, levels at 1.
bool ReadUnlock(DataReader& r, LevelDef& out) {
  r.Required("chapter", out.chapterToUnlockOnWin, 0, 99);
  r.Required("level", out.levelToUnlockOnWin, 1, 99);
  return r.Finish();
}

bool ReadCamera(DataReader& r, CameraLimitsDef& out) {
  r.Required("minLeft", out.minLeft);
  r.Required("maxRight", out.maxRight);
  return r.Finish();
}

// Reads from the same object as ReadSpawner and so leaves Finish to it. Fields left out keep the
// defaults of SpawnerDef.
bool ReadSpawnerStats(DataReader& r, SpawnerDef& out) {
  r.Optional("health", out.health, 1, 100000);
  // Left out, an enemy blocks and grabs as its own template does.
  if (int chance = 0; r.Optional("attackDefense", chance, 0, 100)) out.attackDefense = chance;
  // An enemy that should not punch or kick says so with canPunch and canKick, not with no damage.
  r.Optional("punchPower", out.punchPower, 1, 10000);
  r.Optional("kickPower", out.kickPower, 1, 10000);
  r.Optional("weaponPower", out.weaponPower, 1, 10000);
  r.Optional("maxCoinsRewards", out.maxCoinsRewards, 0, 1000);
  r.Enum("hitRecoveryTime", out.hitRecoveryTime, kTimes);
  r.Enum("walkSpeed", out.walkSpeed, kTimes);
  r.Enum("attackInterval", out.attackInterval, kTimes);
  r.Enum("sightDistance", out.sightDistance, kDistances);
  r.Optional("canPunch", out.canPunch);
  r.Optional("canKick", out.canKick);
  r.Optional("canGrab", out.canGrab);
  // The local flag tells "false in the file" from "not in the file"; the second leaves
  // canGrabPlayer empty and the enemy's own behaviour in force.
  if (bool grabs = false; r.Optional("canGrabPlayer", grabs)) out.canGrabPlayer = grabs;
  r.Optional("canRun", out.canRun);
  return true;
}

// Each boss trait by the name the level files give it.
constexpr std::pair<std::string_view, bool BossTraits::*> kBossTraits[] = {
    {"keepsStartWeapon", &BossTraits::keepsStartWeapon},
    {"holdsFacing", &BossTraits::holdsFacing},
    {"turnsOnlyWhileWalking", &BossTraits::turnsOnlyWhileWalking},
    {"alwaysGrounded", &BossTraits::alwaysGrounded},
    {"shrugsOffBlows", &BossTraits::shrugsOffBlows},
    {"keepsTacticWhenHit", &BossTraits::keepsTacticWhenHit},
    {"attacksKnockedDownHero", &BossTraits::attacksKnockedDownHero},
    {"attacksHeroAbove", &BossTraits::attacksHeroAbove},
    {"noAttackWhileAxeStuck", &BossTraits::noAttackWhileAxeStuck},
    {"closeAttacksOnlyStuckOrSpinning", &BossTraits::closeAttacksOnlyStuckOrSpinning},
    {"walksWhileStriking", &BossTraits::walksWhileStriking},
    {"keepsWeaponWithoutModel", &BossTraits::keepsWeaponWithoutModel},
};

// Driven by the table above: a new trait needs a row there and no change here. Traits left out
// keep the defaults of BossTraits.
bool ReadBossTraits(DataReader& r, BossTraits& out) {
  for (const auto& [name, trait] : kBossTraits) r.Optional(name, out.*trait);
  return r.Finish();
}

// Declared ahead because spawners and summons contain each other: ReadSpawner reads summons, and
// ReadSummons reads spawners.
bool ReadSpawner(DataReader& r, SpawnerDef& out);

bool ReadSummons(DataReader& r, SummonsDef& out) {
  r.Required("atHealth", out.atHealth, 1, 100000);
  r.Required("waitAt", out.waitAt);
  r.Array("spawners", out.spawners, ReadSpawner, Presence::Required);
  return r.Finish();
}

bool ReadSpawner(DataReader& r, SpawnerDef& out) {
  // Built once, at the first call, from the enemies, the bosses and "Random". The views stay valid
  // because they point to string literals. A summoned spawner is read with the same list.
  static const std::vector<std::string_view> enemies = [] {
    std::vector<std::string_view> names(kEnemyNames.begin(), kEnemyNames.end());
    names.insert(names.end(), kBossNames.begin(), kBossNames.end());
    names.push_back(kRandomEnemy);
    return names;
  }();
  r.Reference("enemy", out.enemy, enemies, Presence::Required);
  r.Enum("preset", out.preset, kPresets);
  r.Optional("count", out.count, 1, 50);
  r.Optional("rank", out.rank, 0, 99);
  // Whether the number of positions matches count is left to CheckWave and CheckSummons, which run
  // when the whole level has been read.
  r.Required("positions", out.positions);
  r.Optional("walkTo", out.walkTo);
  r.Reference("weapon", out.weapon, kEnemyWeapons);
  r.Enum("tactic", out.tactic, kTactics);
  ReadSpawnerStats(r, out);
  r.Object("bossTraits", out.bossTraits, ReadBossTraits);
  // SummonsDef goes through a local so that the optional stays empty without the field;
  // CheckSummons takes an empty one to mean that nobody is held back.
  if (SummonsDef summons; r.Object("summons", summons, ReadSummons)) out.summons = std::move(summons);
  return r.Finish();
}

bool ReadWave(DataReader& r, WaveDef& out) {
  r.Text("name", out.name, Presence::Optional);
  r.Object("area", out.area, ReadBox, Presence::Required);
  r.Array("spawners", out.spawners, ReadSpawner, Presence::Required);
  return r.Finish();
}

bool ReadDialogLine(DataReader& r, DialogLineDef& out) {
  r.Enum("type", out.type, kSpeakers, Presence::Required);
  r.Text("speaker", out.speakerName, Presence::Optional);
  r.Text("dialog", out.dialog);
  r.Text("alternate", out.alternateDialog, Presence::Optional);
  // Both enemy speakers need a name in the file; for PLAYER and ACTION lines the speaker may be
  // left out.
  const bool enemyLine = out.type == DialogSpeaker::ENEMY || out.type == DialogSpeaker::ENEMY2;
  if (enemyLine && out.speakerName.empty()) r.Error("speaker", "an enemy's line needs its speaker's name");
  return r.Finish();
}

bool ReadDialogTrigger(DataReader& r, DialogTriggerDef& out) {
  ReadBoxFields(r, out.box);
  r.Optional("levelStart", out.levelStart);
  r.Optional("secondSpeaker", out.secondSpeaker);
  if (r.Array("lines", out.lines, ReadDialogLine, Presence::Required) && out.lines.empty())
    r.Error("lines", "a dialog needs at least one line");
  // A single ENEMY2 line is enough to require the flag. The reverse is allowed: secondSpeaker may
  // be true without such a line.
  const bool enemy2Line = std::any_of(out.lines.begin(), out.lines.end(), [](const DialogLineDef& line) {
    return line.type == DialogSpeaker::ENEMY2;
  });
  if (enemy2Line && !out.secondSpeaker)
    r.Error("secondSpeaker", "an ENEMY2 line needs the second speaker (\"secondSpeaker\": true)");
  return r.Finish();
}

bool ReadMoveTrigger(DataReader& r, MoveTriggerDef& out) {
  ReadBoxFields(r, out.box);
  r.Required("moveTo", out.moveTo);
  return r.Finish();
}

bool ReadBossArena(DataReader& r, BossArenaDef& out) {
  r.Object("trigger", out.trigger, ReadBox, Presence::Required);
  r.Array("walls", out.walls, ReadSolid, Presence::Required);
  // Same pattern as the revive point: without the field cameraLock stays empty and is not taken
  // for a lock at the origin.
  Vector3 lock;
  if (r.Optional("cameraLock", lock)) out.cameraLock = lock;
  return r.Finish();
}

// A boss's summons: one boss, each summoned spawner with its positions inside the level, none
// summoning in turn.
void CheckSummons(const LevelDef& level, const std::string& at, const SpawnerDef& spawner,
                  std::vector<std::string>& out) {
  if (!spawner.summons) return;
  // The checks go on after this message, so the positions of the summoned enemies are reported in
  // the same run.
  if (spawner.count != 1) out.push_back(at + ".summons: only a single enemy can hold others back");
  CheckInside(level, at + ".summons.waitAt", spawner.summons->waitAt, out);
  for (size_t s = 0; s < spawner.summons->spawners.size(); ++s) {
    const SpawnerDef& called = spawner.summons->spawners[s];
    const std::string cs = Str(at, ".summons.spawners[", s, "]");
    if (called.positions.size() != static_cast<size_t>(called.count))
      out.push_back(Str(cs, ".positions: ", called.positions.size(), " positions for a count of ", called.count));
    for (size_t p = 0; p < called.positions.size(); ++p)
      CheckInside(level, Str(cs, ".positions[", p, "]"), called.positions[p], out);
    // The reader accepts summons at any depth, since it uses ReadSpawner for the summoned too;
    // this is what limits them to one level.
    if (called.summons) out.push_back(cs + ".summons: a summoned enemy holds nobody back");
  }
}

// Checks one wave by itself and against the wave before it. Messages start with a path such as
// waves[1].spawners[0] so the entry can be found in the file.
void CheckWave(const LevelDef& level, size_t w, std::vector<std::string>& out) {
  const WaveDef& wave = level.waves[w];
  const std::string at = Str("waves[", w, "]");
  CheckInside(level, at + ".area", wave.area, out);
  if (wave.spawners.empty()) out.push_back(at + ".spawners: a wave needs at least one spawner");
  // For each slot the index of the spawner that fills it, -1 while it is free. slotCount is the
  // largest rank + count, so no slot visited below lies past the end.
  std::vector<int> owner(static_cast<size_t>(wave.slotCount()), -1);
  for (size_t s = 0; s < wave.spawners.size(); ++s) {
    const SpawnerDef& spawner = wave.spawners[s];
    const std::string sp = Str(at, ".spawners[", s, "]");
    if (spawner.positions.size() != static_cast<size_t>(spawner.count))
      out.push_back(
          Str(sp, ".positions: ", spawner.positions.size(), " positions for a count of ", spawner.count));
    for (size_t p = 0; p < spawner.positions.size(); ++p)
      CheckInside(level, Str(sp, ".positions[", p, "]"), spawner.positions[p], out);
    CheckSummons(level, sp, spawner, out);
    // walkTo may be left out entirely, but a partial list is refused, because its entries pair
    // with the positions by index.
    if (!spawner.walkTo.empty() && spawner.walkTo.size() != spawner.positions.size())
      out.push_back(Str(sp, ".walkTo: ", spawner.walkTo.size(), " places for ", spawner.positions.size(),
                        " positions"));
    for (size_t p = 0; p < spawner.walkTo.size(); ++p)
      CheckInside(level, Str(sp, ".walkTo[", p, "]"), spawner.walkTo[p], out);
    // Two spawners may not share a slot. With spawners[0] at rank 0, count 3 and spawners[1] at
    // rank 2, count 2, slot 2 is already owned by 0 and is reported for spawners[1].
    for (int slot = spawner.rank; slot < spawner.rank + spawner.count; ++slot) {
      int& taken = owner[static_cast<size_t>(slot)];
      if (taken >= 0) {
        out.push_back(Str(sp, ".rank: slot ", slot, " is already taken by spawners[", taken, "]"));
        // One message per spawner is enough; a rank that is off by one would otherwise be reported
        // for each overlapping slot.
        break;
      }
      taken = static_cast<int>(s);
    }
  }
  // Play runs towards negative x, so the centres must strictly decrease: -10 then -25 passes, -25
  // then -25 does not. The first wave has nothing before it, and w > 0 also keeps w - 1 from
  // wrapping around.
  if (w > 0 && wave.area.center.x >= level.waves[w - 1].area.center.x)
    out.push_back(Str(at, ".area: its centre does not lie beyond waves[", w - 1,
                      "] (waves follow the direction of play, towards negative x)"));
}

// Drops folder and extension: "levels/Level_2_4.json" gives "Level_2_4".
std::string StemOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

}  // namespace

// Adds a message and carries on, so a caller can test many points in a row. Points on the faces of
// the bounds pass.
void CheckInside(const LevelDef& level, const std::string& path, Vector3 p, std::vector<std::string>& out) {
  if (!level.bounds.Contains(p))
    out.push_back(Str(path, ": ", Describe(p), " lies outside the level bounds"));
}

// The whole box must fit: one that sticks out on a single side is reported, even when its centre
// lies inside.
void CheckInside(const LevelDef& level, const std::string& path, const LevelBox& box,
                 std::vector<std::string>& out) {
  if (!level.bounds.Contains(box))
    out.push_back(Str(path, ": the box from ", Describe(box.min()), " to ", Describe(box.max()),
                      " does not lie inside the level bounds"));
}

// Does not call Finish, so the caller can read further fields of the same object. The edges are
// compared only when a size was read; a flat box, with one edge of 0, is refused.
void ReadBoxFields(DataReader& r, LevelBox& out) {
  r.Required("center", out.center);
  if (r.Required("size", out.size) && (out.size.x <= 0 || out.size.y <= 0 || out.size.z <= 0))
    r.Error("size", "every edge must be longer than 0");
}

// Collects the names a level's pick-up may use: those the weapons file gives its pick-ups and the
// templates registered at the time of the call. Templates registered later are unknown to the
// result, so it must be built after them.
LevelRefs LevelRefs::ForData(const std::filesystem::path& dataDir) {
  LevelRefs refs;
  // A set, because a pick-up may be both named in the weapons file and already registered; it also
  // leaves the names sorted.
  std::set<std::string> names;
  WeaponsDef weapons;
  std::vector<std::string> errors;
  if (engine::ReadDataFile(
          dataDir / kWeaponsFile, [&](DataReader& r) { return ReadWeapons(r, weapons); }, errors))
    for (const auto& [weapon, pickUp] : weapons.pickUpNames) names.insert(pickUp);
  // Problems in the weapons file are logged rather than returned. Its names are then missing from
  // the set, and a level that uses one which is not a registered template either fails on that
  // reference.
  engine::LogDataErrors(errors);
  for (std::string& name : engine::Templates::Get().Names()) names.insert(std::move(name));
  refs.pickUpTemplates.assign(names.begin(), names.end());
  return refs;
}

// Fills out from the root object of a level file. Fields are read to the end whatever goes wrong
// on the way, so the messages cover the whole file; the checks between parts wait until that has
// succeeded.
bool ReadLevel(DataReader& r, LevelDef& out, const LevelRefs& refs) {
  out.file = r.file();
  const bool hasChapter = r.Required("chapter", out.chapter, 0, 99);
  const bool hasLevel = r.Required("level", out.level, 1, 99);
  // Without both numbers SceneName would be built from the defaults, and the comparison with the
  // file name would add a misleading message.
  const bool numbered = hasChapter && hasLevel;
  r.Object("unlockOnWin", out, ReadUnlock, Presence::Required);
  r.Optional("maxCoinRewards", out.maxNumberOfCoinRewards, 0, 100000);
  r.Object("bounds", out.bounds, ReadBox, Presence::Required);
  r.Object("floor", out.floor, ReadSolid, Presence::Required);
  r.Object("camera", out.camera, ReadCamera, Presence::Required);
  r.Required("spawnPoint", out.spawnPoint);
  r.Array("walls", out.walls, ReadSolid);
  r.Array("props", out.props, ReadSolid);
  r.Array("waves", out.waves, ReadWave, Presence::Required);
  // A lambda rather than a named reader like the others, because it needs refs for the known
  // template names.
  r.Array("pickups", out.pickups, [&](DataReader& p, PlacedTemplateDef& pickup) {
    p.Reference("template", pickup.templateName, refs.pickUpTemplates, Presence::Required);
    p.Required("position", pickup.position);
    return p.Finish();
  });
  r.Array("deathZones", out.deathZones, ReadZone);
  r.Array("enemySpaceZones", out.enemySpaceZones, ReadZone);
  r.Array("dialogTriggers", out.dialogTriggers, ReadDialogTrigger);
  // Moved into the optional only when the file has the object; a level without an arena leaves
  // bossArena empty.
  BossArenaDef arena;
  if (r.Object("bossArena", arena, ReadBossArena)) out.bossArena = std::move(arena);
  r.Text("loadNewLevel", out.loadNewLevel, Presence::Optional);
  r.Array("moveTriggers", out.moveTriggers, ReadMoveTrigger);
  ReadLevelObjects(r, out.objects);
  ReadTutorial(r, out.tutorial);
  const std::string stem = StemOf(r.file());
  // Catches a level file copied without changing its numbers: Level_2_4.json holding chapter 2,
  // level 5 is refused. Names that do not start with "Level_" are exempt, so a level text can be
  // loaded under another name.
  if (numbered && stem.starts_with("Level_") && stem != out.SceneName())
    r.Error("", Str("chapter, level: the file name says ", stem, " but the file holds ", out.SceneName()));
  // The geometry checks rely on values the readers have accepted: CheckWave, for one, uses rank
  // and count as indices. They are therefore skipped when a field was bad.
  if (!r.Finish()) return false;
  const std::vector<std::string> problems = CheckLevelGeometry(out);
  // These messages already hold their own path, so the field is left empty. As Finish has been
  // called, the result is taken from the list itself.
  for (const std::string& problem : problems) r.Error("", problem);
  return problems.empty();
}

// Binds refs into the two-argument form of reader that the data file functions take.
engine::LoadResult<LevelDef> LoadLevel(const std::filesystem::path& path, const LevelRefs& refs) {
  return engine::LoadDataFile<LevelDef>(
      path, [&](DataReader& r, LevelDef& out) { return ReadLevel(r, out, refs); });
}

// For a level held in memory; it passes through the same ReadLevel and so the same checks as one
// from disk.
engine::LoadResult<LevelDef> LoadLevelText(std::string_view text, const std::string& name,
                                           const LevelRefs& refs) {
  return engine::LoadDataText<LevelDef>(
      text, name, [&](DataReader& r, LevelDef& out) { return ReadLevel(r, out, refs); });
}

// Returns the problems as texts instead of using a reader, so it can also be run on a LevelDef
// built in code. An empty list means that none was found. Ranks and counts are expected to be in
// the ranges ReadSpawner enforces.
std::vector<std::string> CheckLevelGeometry(const LevelDef& level) {
  std::vector<std::string> out;
  // Equal limits are refused as well, since they leave the camera no room; the defaults, 0 and
  // -50, pass.
  if (level.camera.maxRight >= level.camera.minLeft)
    out.push_back("camera.maxRight: must be smaller than minLeft (the stage runs towards negative x)");
  CheckInside(level, "spawnPoint", level.spawnPoint, out);
  const LevelBox& floor = level.floor.box;
  const Vector3 s = level.spawnPoint;
  // Compares x and z only; the height is covered by the bounds check above. With the default
  // floor, x from -55 to 5 and z from -4 to 4, a spawn point at z 4.5 is within the default bounds
  // but beside the floor.
  if (s.x < floor.min().x || s.x > floor.max().x || s.z < floor.min().z || s.z > floor.max().z)
    out.push_back(Str("spawnPoint: ", Describe(s), " does not stand above the floor"));
  // The level waits for its level-start dialog, which the hero sets off where he stands at the start.
  for (size_t d = 0; d < level.dialogTriggers.size(); ++d)
    if (level.dialogTriggers[d].levelStart && !level.dialogTriggers[d].box.Contains(s))
      out.push_back(Str("dialogTriggers[", d, "]: a level-start dialog must hold the spawn point ", Describe(s),
                        ", or the level never starts"));
  if (level.waves.empty()) out.push_back("waves: a level needs at least one wave");
  for (size_t w = 0; w < level.waves.size(); ++w) CheckWave(level, w, out);
  for (size_t p = 0; p < level.pickups.size(); ++p)
    CheckInside(level, Str("pickups[", p, "].position"), level.pickups[p].position, out);
  // The two kinds of zone share one loop; pointers avoid copying the lists, and the name goes into
  // the message.
  for (const auto& [zones, name] :
       {std::pair{&level.deathZones, "deathZones"}, {&level.enemySpaceZones, "enemySpaceZones"}})
    for (size_t z = 0; z < zones->size(); ++z)
      CheckInside(level, Str(name, "[", z, "]"), (*zones)[z].box, out);
  if (level.bossArena) CheckInside(level, "bossArena.trigger", level.bossArena->trigger, out);
  for (size_t m = 0; m < level.moveTriggers.size(); ++m) {
    // Both ends are tested: the box that catches the unit and the place it is sent to.
    CheckInside(level, Str("moveTriggers[", m, "]"), level.moveTriggers[m].box, out);
    CheckInside(level, Str("moveTriggers[", m, "].moveTo"), level.moveTriggers[m].moveTo, out);
  }
  // The level objects and the tutorial have checks of their own, which see the complete level;
  // their messages join the same list, so they too make ReadLevel fail.
  for (std::string& problem : CheckLevelObjects(level)) out.push_back(std::move(problem));
  for (std::string& problem : CheckTutorial(level)) out.push_back(std::move(problem));
  return out;
}

}  // namespace content
