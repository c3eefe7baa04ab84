#pragma once

#include <string>
#include <vector>

#include "combat/enemies/enemy_actions.h"

namespace engine {
class Animator;
}

// The per-frame decisions of an enemy body: the range band, spotting, stepping back, the type rows,
// the tactic walk and the weapon use; plus the knockdown from outside, the hero's grab and death.
class EnemyAI : public EnemyActions {
 public:
  bool enableAI = false;  // master switch, set by the level start, dialogs, pauses and the hero's death
  bool grabbed = false;
  engine::Handle<engine::GameObject> weaponBone;
  engine::Handle<engine::Animator> triggerObject;  // an animated prop woken when the hero comes near
  bool hasWeaponFromBeginning = false;
  std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};
  std::vector<UNITSTATE> MaintainDistanceStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::ATTACK};
  float cratePickupCheckTime = 0;
  engine::Handle<engine::GameObject> deathTimerUI;
  engine::Vector3 fixedPos;
  bool axemanRecovered = true;
  bool triggerUsed = false;
  bool hasWeaponFromStart = false;
  std::string startWeaponName;
  // Developer build: key P runs the weapon search at once.
  bool developerMode = false;

  static void RegisterMethods(engine::MethodTable& methods);
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  RANGE GetDistanceToTarget();
  void AI();
  void UsePath() override;
  void SetTriggered() override { triggered = true; }
  void SetTriggeredDelayed(float delay) { Invoke("SetTriggered", delay); }
  void SetEnemyTactic(ENEMYTACTIC tactic) override { enemyTactic = tactic; }
  void SetAIEnabled(bool on) override { enableAI = on; }
  void RecoverFromAttack() { axemanRecovered = true; }
  void WakeUpByProximity() override;

  // Reactions (enemy_ai_reactions.cpp).
  // Knocks a non-boss down from outside: the hero's revive, blasts and traps.
  void Knockdown(engine::GameObject* inflictor) override;
  engine::Routine KnockDownSequenceAI(engine::Handle<engine::GameObject> inflictor);
  bool Grabbed() override;
  void BreakGrab();
  void LeaveGrab() override;
  // Once only: later calls do nothing.
  void Death() override;
  void DestroyUnit();
  // A suicide bomber's charges (the first two under it) blink and its fuse lights flash until it blows.
  void FlickerBombs();
  void CreateSuicideBomb();

 private:
  // The body as a knockdown from outside flies it (enemy_ai_reactions.cpp).
  struct OutsideFlightBody;
  void CrateSeeker();
  void StepBackFromHero();
  bool TypeRow();
  bool RangedWeaponStep();  // true when the frame's decision ends there
  void MovementStep();
  void AttackInRange();
  void ThrowNew(const char* name, const char* trigger);
};
