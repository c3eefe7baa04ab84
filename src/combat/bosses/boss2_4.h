#pragma once

#include <array>

#include "combat/bosses/boss_script.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}
class EnemyAI;
class HealthSystem;

// The bomber boss: it throws two volleys of three bombs at marked spots on the ground in front of
// it (a hero right beside it is struck down instead), and after every third blow it takes it leaps
// to its other ledge, out of reach until it lands. Its hit points scale to the hero a second after it
// comes out; its body does the walking and the dying.
class Boss2_4 : public BossScript {
 public:
  enum class allStates { IDLE = 0, SHOOTING = 1, RELOADING = 2, JUMPING = 3, ATTACKING = 4, OTHER = 5 };
  using Targets = std::array<engine::Handle<engine::GameObject>, 3>;

  static constexpr int kStartHitPoints = 4250;
  static constexpr float kTableDelay = 1;
  static constexpr float kStrikeReach = 2;   // nearer than this the hero is struck, not bombed
  static constexpr int kHitsBeforeJump = 3;
  static constexpr float kLedgeGap = 8;      // its near ledge lies this far towards the hero from its far one
  static constexpr float kLedgeSplit = 5;    // this far from the far ledge it counts as on the near one
  static constexpr float kWindUp = 0.4f;
  static constexpr int kLiftSteps = 20;
  static constexpr float kApex = 0.2f;
  static constexpr float kPhaseTimeout = 2;  // a take-off or a fall that has not ended by then is ended
  static constexpr float kFallSpeed = 20;

  allStates curState = allStates::IDLE;
  engine::Handle<EnemyAI> myEnemy;
  engine::Handle<HealthSystem> health;
  Targets targetArray1, targetArray2, targetArray3;
  // The holder of the landing points; it stays where the boss comes out.
  engine::Handle<engine::GameObject> targets;

  static void RegisterMethods(engine::MethodTable& methods);
  // Writes its starting hit points, leaves its landing points where it stands and places its ledges.
  void Start() override;
  // Leaps after every third blow taken; once, when its hit points are gone: dies, state OTHER.
  void Update() override;

  // One attack, called by its body when its throw interval is over.
  void ThrowBombs();
  // Leaps to the other ledge; the body is invincible until it lands.
  void StartJump();
  // The hit points for the current hero.
  void ApplyHitPointTable();
  float farLedgeX() const { return farLedgeX_; }
  float nearLedgeX() const { return farLedgeX_ + kLedgeGap; }

 private:
  void Volley(const Targets& points);
  engine::Routine Jump();
  void Land();
  void Die();
  float farLedgeX_ = 0;
};
