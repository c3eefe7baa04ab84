#pragma once

#include "combat/bosses/boss_script.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}
class EnemyAI;
class HealthSystem;

// The spinning boss. It walks and swings like any heavy fighter, and every cycle it winds up, then
// spins for 8 s with its axes out, unblockable, knocking down whoever it touches; half-way it sinks
// into the ground where it stands and comes up under the hero. It cannot be hurt from the wind-up to
// the end of the spin; then it stands stunned, open to blows, until the next wind-up.
class Boss4_6 : public BossScript {
 public:
  static constexpr float kFirstCycle = 1;   // after the script starts
  static constexpr float kCalmBefore = 2;   // from a cycle's start to its wind-up
  static constexpr float kWindUp = 0.5f;
  static constexpr int kSpinSteps = 16;
  static constexpr float kSpinStep = 0.5f;
  static constexpr float kSpinReach = 15;   // the body's attack reach while it spins
  static constexpr float kReach = 1.7f;     // its attack reach otherwise
  static constexpr float kSpinHitSize = 2.5f;  // the spin strikes all round it
  static constexpr float kSinkAfter = 2;    // into the spin
  static constexpr float kSinkSeconds = 3;  // down, and as long again up
  static constexpr float kSinkDepth = 4;
  static constexpr float kRiseTo = 0.3f;    // it comes up to just above the floor
  static constexpr float kBladesReach = 1;  // its blades strike while it is no deeper than this
  static constexpr float kStunned = 5;
  static constexpr float kPauseAfterSpin = 2;
  static constexpr float kTurnsPerSecond = 2;  // how fast its figure turns while it spins

  engine::Handle<EnemyAI> myEnemy;
  engine::Handle<engine::GameObject> spinParticles;  // the whirl drawn round it while it spins
  engine::Handle<HealthSystem> health;
  engine::Handle<engine::GameObject> figure;  // the object its figure is drawn on, turned while it spins

  static void RegisterMethods(engine::MethodTable& methods);
  // The first cycle comes kFirstCycle after the start.
  void Start() override;
  // Turns its figure while it spins. Once its hit points are gone: every routine stops, the boss
  // stands on the floor again and this script switches itself off.
  void Update() override;
  // Switched off (a dialog's pause) it ends the cycle under way and stands on the floor, open to
  // blows; switched on again, a new cycle comes kFirstCycle later.
  void OnDisable() override;
  void OnEnable() override;

  // (Re)starts the spin cycle, ending the one under way.
  void StartSpinAttack();
  void Unstunned();
  bool spinning() const { return spinning_; }
  // From the wind-up to the end of the spin.
  bool spinAhead() const { return spinAhead_; }

 private:
  engine::Routine Cycle();
  void StartSpin();
  void SpinStep(int step);
  void EndSpin();
  engine::Routine SinkAndRise(float seconds);
  engine::Routine MoveBody(engine::Vector3 from, engine::Vector3 to, float seconds);
  void StandOnTheFloor();
  engine::RoutineHandle spin_;
  bool spinning_ = false;
  bool spinAhead_ = false;
  bool sunk_ = false;  // under the floor, or on its way up
  bool started_ = false;
};
