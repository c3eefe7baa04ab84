#pragma once

#include "engine/anim/state_machine_behaviour.h"

// Attached to states of a unit's animation controller: with NotifyAnimatorOnFinish, a state left once
// its clip has played through sends "Ready" to the controller's object, which reaches the unit's Ready
// through its UnitAnimator. A state cut short by another move (a blow, a fall) is no finish: the unit's
// new state stands.
class StateMachineFunctions : public engine::StateMachineBehaviour {
 public:
  bool NotifyAnimatorOnFinish = false;

  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
