#pragma once

#include <memory>

#include "combat/bosses/boss_script.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"

namespace engine {
class Material;
}
class EnemyAI;
class HealthSystem;

// The katana boss. Each pass of its attack it lines up with the hero in depth and throws a star;
// with the hero near it charges its sword (open to blows, glowing and flashing for 3 s), strikes,
// charges again for 1 s and dashes across its arena, knocking down whoever it runs into. It cannot
// be hurt from the end of a dash until its next sword charge. No pass starts while a story dialog
// runs. Its hit points scale to the hero.
class Boss3_12 : public BossScript {
 public:
  enum class allStates { IDLE = 0, SHOOTING = 1, RELOADING = 2, JUMPING = 3, ATTACKING = 4, OTHER = 5 };

  static constexpr float kReadyAfter = 0.5f;   // from its start to its first pass
  static constexpr float kChaseStep = 0.05f;
  static constexpr float kChaseTimeout = 6;    // a hero it cannot line up with gets a star anyway
  static constexpr float kDepthCatchUp = 20;   // the depth lerp's factor per second
  static constexpr float kAfterLineUp = 1;
  static constexpr float kAfterStar = 1;
  static constexpr float kChargeRange = 4;     // the sword is charged only at a hero this near
  static constexpr float kCharge = 3;
  static constexpr int kChargeFlashes = 14;
  static constexpr float kStrikeSound = 0.3f;
  static constexpr float kAfterStrike = 2.5f;
  static constexpr float kDashCharge = 1;
  static constexpr int kDashChargeFlashes = 5;
  static constexpr float kDashStep = 1;        // the dash strikes at most once a step
  static constexpr float kDashSpeed = 3;
  static constexpr float kDashTimeout = 6;     // a dash that is held up ends all the same
  static constexpr float kDashHalfSpan = 4;    // the dash ends this far either side of the arena's middle
  static constexpr float kDashHitSize = 2.5f;

  allStates curState = allStates::OTHER;  // IDLE once it is ready to fight
  engine::Handle<EnemyAI> myEnemy;
  engine::Handle<HealthSystem> health;
  std::shared_ptr<engine::Material> chargeMat;  // the glow of a charge
  bool isAttackRunning = false;                 // a dash is under way
  bool dashAhead = false;                       // from the dash's charge to its end
  bool swordCharging = false;                   // the sword charge: the opening
  bool moveRight = true;                        // the next dash runs towards negative x

  static void RegisterMethods(engine::MethodTable& methods);
  // Scales its hit points to the hero and gives its body the star; ready kReadyAfter later.
  void Start() override;
  // Starts a pass once ready and no dialog runs. Once, when its hit points are gone: every routine
  // stops and the body dies, state OTHER.
  void Update() override;
  // Switched off (a dialog's pause) it drops the pass under way; switched on, it starts a new one.
  void OnDisable() override;

  void GetReady();
  // (Re)starts the attack pass, ending the one under way.
  void StartAttack();

 private:
  engine::Routine AttackPass();
  engine::Routine LineUp();
  engine::Routine Dash();
  void DashStrike(int direction);
  void EndDash();
  float ArenaMiddle() const;
  bool Dead() const;
  engine::RoutineHandle mainC_;
  bool deathHandled_ = false;
};
