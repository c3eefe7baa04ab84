#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/enemies/boss_traits.h"
#include "content/data/level_box.h"
#include "content/data/level_objects_def.h"
#include "content/data/tutorial_def.h"
#include "engine/core/color.h"
#include "engine/core/vector3.h"

namespace content {

// The data asset under which a level scene registers its LevelDef, for the wave controller,
// the spawners and the follow camera of that level.
inline constexpr const char* kLevelAsset = "Level";
// Names of the objects a level scene creates for others to find.
inline constexpr const char* kPlayerSpawnPointName = "PlayerSpawnPoint";
inline constexpr const char* kDeathZoneTag = "Death";
inline constexpr const char* kEnemySpaceTag = "EnemySpace";
inline constexpr const char* kGroundTag = "Ground";
// Child of a "Death" zone where a revive puts the hero.
inline constexpr const char* kReviveSpawnName = "Spawn";

// The look of a static solid: the primitive it is drawn with.
enum class SolidShape { Box, Cylinder };

// A wall or a static prop: solid for physics and navigation, drawn as a box or an upright cylinder.
struct SolidDef {
  std::string name = "Wall";
  LevelBox box;
  SolidShape shape = SolidShape::Box;
  engine::Color color{0.55f, 0.55f, 0.6f, 1};
  bool visible = true;  // false for the edges that only stop units, such as the one between stage and camera
};

// Per-enemy difficulty preset, applied by the enemy's difficulty component.
enum class EnemyPreset { NOVICE, EASY, MODERATE, HARD, INSANE };
// Spawner time presets (hit recovery, walking speeds, attack interval).
enum class SpawnTime { fast, medium, slow };
// Spawner sight preset.
enum class SpawnDistance { far, medium, near };
// How a spawned enemy keeps its distance; the keep-distance ones become ENGAGE when spawned.
enum class SpawnTactic { ENGAGE, KEEPCLOSEDISTANCE, KEEPMEDIUMDISTANCE, KEEPFARDISTANCE, STANDSTILL };

struct SpawnerDef;
// The enemies a boss holds back until its hit points fall to atHealth; it then steps back to waitAt
// and waits there until they are all gone. They belong to no wave.
struct SummonsDef {
  int atHealth = 1;
  engine::Vector3 waitAt;
  std::vector<SpawnerDef> spawners;
};

// A group of `count` enemies of one kind, in the wave slots rank .. rank + count - 1, one per position.
struct SpawnerDef {
  std::string enemy = "Random";  // a name of kEnemyNames, or kRandomEnemy
  EnemyPreset preset = EnemyPreset::EASY;
  int count = 1;
  int rank = 0;
  std::vector<engine::Vector3> positions;
  std::vector<engine::Vector3> walkTo;  // empty, or one per position: where each walks when its wave starts
  std::string weapon = "None";  // a name of kEnemyWeapons
  SpawnTactic tactic = SpawnTactic::ENGAGE;
  int health = 100;
  std::optional<int> attackDefense;   // defend chance, percent; none keeps the enemy's own
  std::optional<bool> canGrabPlayer;  // random grabs of the hero; none keeps the enemy's own
  int punchPower = 10;
  int kickPower = 10;
  int weaponPower = 10;
  int maxCoinsRewards = 1;
  SpawnTime hitRecoveryTime = SpawnTime::fast;
  SpawnTime walkSpeed = SpawnTime::fast;
  SpawnTime attackInterval = SpawnTime::fast;
  SpawnDistance sightDistance = SpawnDistance::far;
  bool canPunch = true;
  bool canKick = true;
  bool canGrab = false;
  bool canRun = false;
  BossTraits bossTraits;  // where the spawned body departs from a plain fighter's rules
  std::optional<SummonsDef> summons;  // only for a single enemy (count 1)
};

// One wave: its area box and its spawners. A barrier across the far end (smaller x) of the area keeps
// the fight in it while the wave plays and becomes the gate to the next wave. The wave's enemy list
// has slotCount() slots.
struct WaveDef {
  std::string name = "Wave";
  LevelBox area;
  std::vector<SpawnerDef> spawners;

  int slotCount() const;
  int enemyCount() const;
};

// A template instantiated at a position when the level is built (weapon pick-ups and the like).
struct PlacedTemplateDef {
  std::string templateName;
  engine::Vector3 position;
};

// A trigger volume: "Death" zones kill the hero (and revive it at `revivePoint` when set);
// "EnemySpace" zones stop the hero lining up the enemies it hits.
struct ZoneDef {
  LevelBox box;
  std::optional<engine::Vector3> revivePoint;
};

// The x limits of the follow camera; the stage runs towards negative x, so maxRight < minLeft.
struct CameraLimitsDef {
  float minLeft = 0;
  float maxRight = -50;
};

// Who says a line of a story dialog.
enum class DialogSpeaker { PLAYER, ENEMY, ENEMY2, ACTION };

struct DialogLineDef {
  DialogSpeaker type = DialogSpeaker::PLAYER;
  std::string speakerName;      // term under "names/"
  std::string dialog;           // term under "story/"
  std::string alternateDialog;  // term used for a female hero; empty for none
};

// A trigger volume that starts a story dialog when the hero or an enemy walks into it.
struct DialogTriggerDef {
  LevelBox box;
  bool levelStart = false;  // holds the power-up panel back until the dialog ends
  bool secondSpeaker = false;  // ENEMY2 lines are said by the second nearest enemy
  std::vector<DialogLineDef> lines;
};

// A trigger volume that puts a unit walking into it at the x of `moveTo` (height and depth kept).
struct MoveTriggerDef {
  LevelBox box;
  engine::Vector3 moveTo;
};

// The walls that close around a boss fight, raised when the hero enters the trigger box.
struct BossArenaDef {
  LevelBox trigger;
  std::vector<SolidDef> walls;
  std::optional<engine::Vector3> cameraLock;  // where the follow camera stops for the fight
};

// One level as its file describes it: Level_{chapter}_{level}.json under data/levels.
struct LevelDef {
  std::string file;  // where it was read from, for messages
  int chapter = 0;
  int level = 1;
  int chapterToUnlockOnWin = 0;
  int levelToUnlockOnWin = 2;
  int maxNumberOfCoinRewards = 0;
  LevelBox bounds{{-25, 5, 0}, {60, 10, 10}};  // where anything of the level may stand
  SolidDef floor{"Floor", {{-25, -0.5f, 0}, {60, 1, 8}}, SolidShape::Box, {0.4f, 0.42f, 0.45f, 1}};
  CameraLimitsDef camera;
  engine::Vector3 spawnPoint;
  std::vector<SolidDef> walls;
  std::vector<SolidDef> props;
  std::vector<WaveDef> waves;
  std::vector<PlacedTemplateDef> pickups;
  std::vector<ZoneDef> deathZones;
  std::vector<ZoneDef> enemySpaceZones;
  std::vector<DialogTriggerDef> dialogTriggers;
  std::optional<BossArenaDef> bossArena;
  std::vector<MoveTriggerDef> moveTriggers;
  // The scene opened once the last wave is cleared, in place of a win; empty: the level is won.
  std::string loadNewLevel;
  LevelObjectsDef objects;  // traps, props that break or move, and pick-ups that heal
  std::optional<TutorialDef> tutorial;  // chapter 0 only: the step-by-step tutorial

  // "Level_" + chapter + "_" + level: the scene this level is built into.
  std::string SceneName() const;
};

// The scene name of a level: "Level_" + chapter + "_" + level, numbers in decimal.
std::string LevelSceneName(int chapter, int level);

}  // namespace content
