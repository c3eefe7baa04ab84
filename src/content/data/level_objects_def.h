#pragma once

#include <vector>

#include "content/data/level_box.h"
#include "engine/core/vector3.h"

namespace content {

// A volume that kills the fighters entering it and clears away anything else.
struct KillBoxDef {
  LevelBox box;
  bool restartOnPlayerKill = false;
  bool restartOnEnemyKill = false;
};

// A weight swinging across the street from a pivot above it.
struct SwingTrapDef {
  engine::Vector3 pivot;
  float length = 3;      // pivot to the weight's centre
  float offsetTime = 0;  // seconds before it starts swinging
  int damage = 10;       // to the hero
  int aiDamage = 20;     // to an enemy
};

// A see-through wall that shows itself while the hero touches it.
struct BarrierDef {
  LevelBox box;
};

// A prop that breaks when struck and drops a crate's loot.
enum class BreakableKind { Crate, Barrel };
struct BreakableDef {
  BreakableKind kind = BreakableKind::Crate;
  engine::Vector3 position;  // on the floor
  bool destroyOnHit = true;
};

// A first-aid box lying on the floor.
struct HealthPickupDef {
  engine::Vector3 position;
  int restoreHP = 25;
};

// The level's objects other than fighters, walls and weapon pick-ups.
struct LevelObjectsDef {
  std::vector<KillBoxDef> killBoxes;
  std::vector<SwingTrapDef> swingTraps;
  std::vector<BarrierDef> barriers;
  std::vector<BreakableDef> breakables;
  std::vector<engine::Vector3> crates;           // loose crates that resist pushing, on the floor
  std::vector<engine::Vector3> trainingDummies;  // on the floor
  std::vector<HealthPickupDef> healthPickups;
};

}  // namespace content
