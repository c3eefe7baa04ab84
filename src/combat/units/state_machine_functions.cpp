/*
 * Reports a state's end: left at normalizedTime 0.8 it sends nothing, at 1 "Ready".
 */
#include "combat/units/state_machine_functions.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void StateMachineFunctions::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  if (NotifyAnimatorOnFinish && state.normalizedTime >= 1) animator.gameObject().SendMessage("Ready");
}
