#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/enemies/boss_traits.h"
#include "combat/enemies/enemy_difficulty.h"
#include "combat/enemies/enemy_tactic.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"

class CallEnemyOnHealthChange;
class EnemyAI;
namespace engine {
class GameObject;
}

// Creates one enemy from the template "Enemies/" + `enemy` when the level loads, configures it from
// these settings and presets, puts it into slot `rank` of wave `waveNumber` and removes itself.
// Acts in Start (its fields are set by then); the wave controller prunes its slots only after every
// Start of that frame, so the creation order of spawners and controller does not matter.
class EnemySpawner : public engine::Component {
 public:
  enum class allTime { fast = 0, medium = 1, slow = 2 };
  enum class allDistance { far = 0, medium = 1, near = 2 };

  std::string enemy;            // character name; the template is "Enemies/" + enemy
  std::string weapon = "None";  // start weapon by name
  ENEMYTACTIC tactic = ENEMYTACTIC::ENGAGE;
  int waveNumber = 0;
  int rank = 0;
  std::optional<int> Attack_Defense;  // defend chance, percent; none keeps the template's

  int health = 100;
  int punchPower = 10;
  int kickPower = 10;
  int weaponPower = 10;
  bool canDefendDuringAttack = false;
  int maxCoinsRewards = 1;
  allTime hitRecoveryTime = allTime::fast;
  allTime standUpTime = allTime::fast;
  allTime walkSpeed = allTime::fast;
  allTime walkBackwardSpeed = allTime::fast;
  allTime attackInterval = allTime::fast;
  allDistance sightDistance = allDistance::far;
  bool attackPlayerAirBourne = false;
  bool canHitEnemies = false;
  bool canHitDestroyableObjects = true;
  std::optional<bool> canGrabPlayer;  // random grabs of the hero; none keeps the template's
  bool canBeGrabbed = true;
  bool useCombo = true;
  bool canPickupWeapon = true;
  bool canRun = false;
  bool canPunch = false, canKick = false, canGrab = false;
  BossTraits bossTraits;
  std::optional<engine::Vector3> lockCameraPos;  // a boss's: where the camera stops for its fight
  std::optional<engine::Vector3> walkTo;  // where the enemy walks when its wave starts (a LerpObject)
  // When set, the enemy joins this boss's summons instead of a wave.
  engine::Handle<CallEnemyOnHealthChange> callEnemy;
  // The enemies this one holds back until its hit points fall to atHealth: the inactive spawners of
  // those enemies, started once this enemy's CallEnemyOnHealthChange exists.
  struct Summons {
    int atHealth = 0;
    engine::Vector3 waitingPos;
    std::vector<engine::Handle<engine::GameObject>> spawners;
  };
  std::optional<Summons> summons;
  EnemyDifficulty::AllDifficulty difficulty = EnemyDifficulty::AllDifficulty::EASY;
  std::vector<std::string> staticSpeed{"Character_Bomber", "Character_Ninja"};
  std::vector<std::string> staticPickupObjects{"Character_Bomber", "Character_AxeMan", "Character_Ninja"};

  void Start() override;

  // Preset values.
  static float HitRecoverySeconds(allTime t);
  static float WalkSpeedOf(allTime t);
  static float WalkBackwardSpeedOf(allTime t);
  static float AttackIntervalOf(allTime t);
  static float SightOf(allDistance d);
  static ENEMYTACTIC SpawnedTactic(ENEMYTACTIC t);

 private:
  void Spawn();
  void TakeSlot(engine::GameObject& created);
  void HoldBackSummons(engine::GameObject& created) const;
  void Configure(EnemyAI& ai) const;
  bool spawned_ = false;
};
