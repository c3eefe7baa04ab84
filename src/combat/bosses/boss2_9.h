#pragma once

#include <vector>

#include "combat/bosses/boss_script.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
class EnemyAI;
class HealthSystem;
class PlayerCombat;

// The machine-gun boss: once the hero comes near it sweeps the street with fire along its laser,
// out and back, reloads, and walks to its other station. Below half its hit points it also calls
// missiles down on marked spots after every reload. While its laser shows, blows do not hurt it; a
// hero right beside it is struck down instead of shot. Its hit points scale to the hero, and while it
// lives the hero is thrown back twice as far by blows.
class Boss2_9 : public BossScript {
 public:
  enum class allStates { IDLE = 0, SHOOTING = 1, RELOADING = 2, JUMPING = 3, ATTACKING = 4, OTHER = 5 };

  static constexpr float kWakeNear = 1.5f, kWakeFar = 10;  // the fire starts with the hero between these
  static constexpr float kCloseReach = 2.5f;               // nearer than this the hero is struck, not shot
  static constexpr int kSweepSteps = 20;                   // each way
  static constexpr float kSweepDegrees = 5;                // per step
  static constexpr float kShotPause = 0.2f;
  static constexpr float kBlowPause = 0.5f;
  static constexpr float kLaserAfterBlow = 2;  // the laser comes back this long after a close blow
  static constexpr float kReload = 5;
  static constexpr float kStationGap = 9.6f;   // its near station lies this far towards the hero from its far one
  static constexpr float kStationSplit = 4.6f;  // nearer the far station than this, it walks to the near one
  static constexpr float kNearShort = 1.8f;     // the walk to the near station ends this short of it
  static constexpr float kFarShort = 0.1f;      // ... and the walk to the far one this short of it
  static constexpr float kWalkStep = 0.02f;     // share of the way left walked every 0.01 s
  static constexpr float kMarkerLead = 1;      // a spot is marked this long before its missile falls
  static constexpr int kMissileDamage = 100;
  static constexpr float kMissileBox = 3;

  allStates curState = allStates::IDLE;
  engine::Handle<EnemyAI> myEnemy;
  std::vector<engine::Handle<engine::GameObject>> missileSpawnPoints;  // child 0 of each: its marker
  // Holds the missile points; it stays where the boss comes out.
  engine::Handle<engine::GameObject> missileSpots;
  engine::Handle<HealthSystem> myHealth;
  engine::Handle<engine::GameObject> attackLine;  // the laser, drawn along lazerStart's right axis
  engine::Handle<engine::MeshRenderer> lazer;
  engine::Handle<engine::GameObject> lazerStart;
  engine::Handle<engine::GameObject> groundEffect;  // where the laser meets something
  float lastAttackTime = 0;
  engine::Handle<HealthSystem> playerhealth;

  // Hides the laser, arms the body with its bullets, scales its hit points and doubles the hero's
  // knock-back.
  void Start() override;
  // Wakes with the hero in range, draws the laser, dies once.
  void Update() override;
  // Switched off (a dialog's pause) it drops the cycle under way and wakes again with the hero in range.
  void OnDisable() override;
  // Gives the hero back its own knock-back.
  void OnDestroy() override;

  // Faces the hero along x, turning by at most the body's rotationSpeed this frame.
  void TurnToDirection();
  float farStationX() const { return farStationX_; }
  float nearStationX() const { return farStationX_ + kStationGap; }

 private:
  bool HeroAlive() const;
  float HeroDistance() const;
  void Arm();
  void ShowLaser(bool show);
  void SetYaw(float degrees);
  void YawByStation();
  void Shoot();
  engine::Routine Fire();
  engine::Routine Sweep();
  engine::Routine ChangeStation();
  engine::Routine CallMissiles();
  void CloseBlow();
  void KnockDownIfBeside();
  void EndWalk();
  void HideMarkers();
  static engine::GameObject* MarkerOf(engine::GameObject& point);
  void DrawLaser();
  void Die();
  void RestoreKnockback();
  engine::Handle<PlayerCombat> hero_;
  float heroKnockback_ = 0;
  bool walking_ = false;     // a station walk holds the body's AI off
  bool aiBeforeWalk_ = true;
  float farStationX_ = 0;
};

// A missile spot's marker: white when it comes up, red half a second later.
class Boss_2_9_MissileSpots : public engine::Component {
 public:
  static constexpr float kTurnRed = 0.5f;
  engine::Handle<engine::GameObject> whiteSpot, redSpot;

  static void RegisterMethods(engine::MethodTable& methods);
  void OnEnable() override;
  void UpdateRed();
};
