/*
 * Switches one animator off in Awake and on at each entry; an unset target is skipped.
 */
#include "combat/units/animation_trigger.h"

#include "engine/anim/animator.h"

void AnimationTrigger::Awake() {
  if (target) target->SetEnabled(false);
}

void AnimationTrigger::OnTriggerEnter(engine::Collider&) {
  if (target) target->SetEnabled(true);
}
