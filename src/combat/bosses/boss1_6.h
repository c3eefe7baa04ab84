#pragma once

#include <string>

#include "combat/bosses/boss_script.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

namespace engine {
class GameObject;
}  // namespace engine
class AreaDamage;
class EnemyAI;
class HealthSystem;

// The axe boss: its blow sticks the axe in the ground and opens a charge window. The boss flashes
// red and cannot be hurt for 1.5 s, then slams the ground around it (the slam zone hurts and knocks
// down a hero inside it) and is open to blows until its axe comes free 5 s later. Its hit points and
// the damage of its blows scale to the hero; its body does the walking, the blows and the dying.
class Boss1_6 : public BossScript {
 public:
  enum class allStates { IDLE = 0, SHOOTING = 1, RELOADING = 2, JUMPING = 3, ATTACKING = 4, OTHER = 5 };

  static constexpr float kSlamDelay = 1.5f;      // the ground slam, the end of the invincibility
  static constexpr float kChargeEnd = 2;         // the body is free to act again
  static constexpr float kAxeStuckAfterSlam = 5;
  static constexpr float kSlamReach = 2.6f;  // half the width of the slam zone
  static constexpr float kBlowReach = 2.6f;  // how far in front of it the axe blow strikes
  static constexpr float kSwingInterval = 4;  // between the boss's own blows, hit or not
  static constexpr int kFlashSteps = 10;

  allStates curState = allStates::IDLE;
  engine::Handle<EnemyAI> myEnemy;
  engine::Handle<engine::GameObject> stuckEffectSpawnPoint;
  std::string stuckEffect;  // template of the dust where the axe hits the ground
  int bossDamage = 30;
  bool isCharging = false;
  bool axeInHand = true;
  engine::Handle<AreaDamage> areaDamage;

  static void RegisterMethods(engine::MethodTable& methods);
  // Scales hit points and blow damage to the hero.
  void Start() override;
  // Swings its axe at a hero in reach every kSwingInterval while the axe is in hand, blows taken or
  // not. Once, when its hit points are gone: the charge and the slam zone are called off, state OTHER.
  void Update() override;

  // Opens the charge window; ignored while one runs or once dead. Reached from the blow's clip.
  void ShowTimer();
  // Creates stuckEffect at stuckEffectSpawnPoint with its rotation.
  void SpawnEffectInvoke();
  // The body's hook when its axe sticks; the dust comes from SpawnEffectInvoke.
  void SpawnStuckEffect() {}
  void ShowAreaDamage();
  void StopCharging();
  void RemoveStuckAxe();

 private:
  bool Dead() const;
  void Swing();
  engine::Handle<HealthSystem> health_;
  bool deathHandled_ = false;
  float lastSwing_ = 0;
};
