/*
 * Turns the object lists of a level file into a LevelObjectsDef, then tests their places against
 * the finished level. The work is split in two because an entry's reader sees only that entry,
 * while the checks need the level's bounds and floor. Reading therefore has to come first;
 * checking leaves the level untouched and returns its findings as text.
 */
#include "content/data/level_objects_loader.h"

#include "content/data/level_loader.h"
#include "engine/core/log.h"

namespace content {
namespace {
using engine::DataReader;
using engine::Str;

constexpr engine::EnumName<BreakableKind> kBreakableKinds[] = {{"Crate", BreakableKind::Crate},
                                                               {"Barrel", BreakableKind::Barrel}};

// The box's "center" and "size" sit beside the flags in the same object, so ReadBoxFields runs on
// this reader and Finish comes once, after every field has been asked for.
bool ReadKillBox(DataReader& r, KillBoxDef& out) {
  ReadBoxFields(r, out.box);
  r.Optional("restartOnPlayerKill", out.restartOnPlayerKill);
  r.Optional("restartOnEnemyKill", out.restartOnEnemyKill);
  return r.Finish();
}

bool ReadSwingTrap(DataReader& r, SwingTrapDef& out) {
  r.Required("pivot", out.pivot);
  r.Optional("length", out.length, 0.5f, 20.0f);
  r.Optional("offsetTime", out.offsetTime, 0.0f, 60.0f);
  r.Optional("damage", out.damage, 0, 1000);
  r.Optional("aiDamage", out.aiDamage, 0, 1000);
  return r.Finish();
}

bool ReadBarrier(DataReader& r, BarrierDef& out) {
  ReadBoxFields(r, out.box);
  return r.Finish();
}

bool ReadBreakable(DataReader& r, BreakableDef& out) {
  r.Enum("kind", out.kind, kBreakableKinds);
  r.Required("position", out.position);
  r.Optional("destroyOnHit", out.destroyOnHit);
  return r.Finish();
}

bool ReadHealthPickup(DataReader& r, HealthPickupDef& out) {
  r.Required("position", out.position);
  r.Optional("restoreHP", out.restoreHP, 1, 1000);
  return r.Finish();
}

}  // namespace

// Finish is not called here: these lists are fields of the level's root object, so closing it is
// left to the caller. Crates and training dummies are bare positions and need no reader of their
// own.
void ReadLevelObjects(DataReader& r, LevelObjectsDef& out) {
  r.Array("killBoxes", out.killBoxes, ReadKillBox);
  r.Array("swingTraps", out.swingTraps, ReadSwingTrap);
  r.Array("barriers", out.barriers, ReadBarrier);
  r.Array("breakables", out.breakables, ReadBreakable);
  r.Optional("crates", out.crates);
  r.Optional("trainingDummies", out.trainingDummies);
  r.Array("healthPickups", out.healthPickups, ReadHealthPickup);
}

std::vector<std::string> CheckLevelObjects(const LevelDef& level) {
  std::vector<std::string> out;
  const LevelObjectsDef& o = level.objects;
  for (size_t i = 0; i < o.killBoxes.size(); ++i)
    CheckInside(level, Str("killBoxes[", i, "]"), o.killBoxes[i].box, out);
  // One trap can add two messages, for its pivot and for its length. With the floor's top at 0, a
  // pivot at height 3.2 and the default length 3 leave the weight's centre at 0.2, under the 0.3
  // margin, so it is reported; a pivot at 3.5 leaves 0.5 and passes.
  for (size_t i = 0; i < o.swingTraps.size(); ++i) {
    const SwingTrapDef& trap = o.swingTraps[i];
    CheckInside(level, Str("swingTraps[", i, "].pivot"), trap.pivot, out);
    // Hanging straight down, the weight must stay above the floor.
    if (trap.pivot.y - trap.length < level.floor.box.max().y + 0.3f)
      out.push_back(Str("swingTraps[", i, "].length: the weight would hang into the floor"));
  }
  for (size_t i = 0; i < o.barriers.size(); ++i)
    CheckInside(level, Str("barriers[", i, "]"), o.barriers[i].box, out);
  for (size_t i = 0; i < o.breakables.size(); ++i)
    CheckInside(level, Str("breakables[", i, "].position"), o.breakables[i].position, out);
  for (size_t i = 0; i < o.crates.size(); ++i) CheckInside(level, Str("crates[", i, "]"), o.crates[i], out);
  for (size_t i = 0; i < o.trainingDummies.size(); ++i)
    CheckInside(level, Str("trainingDummies[", i, "]"), o.trainingDummies[i], out);
  for (size_t i = 0; i < o.healthPickups.size(); ++i)
    CheckInside(level, Str("healthPickups[", i, "].position"), o.healthPickups[i].position, out);
  return out;
}

}  // namespace content
