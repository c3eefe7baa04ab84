/*
 * Keeps the enabled animators in a list and advances them from a frame hook. Each animator holds
 * its own slot number in systemIndex_, with -1 for not listed. Callbacks run by Advance may enable
 * or disable animators, so a removal during a step only empties the slot, and Compact closes the
 * gaps and renumbers afterwards.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  hook_ = world.AddHook(FramePhase::AfterUpdate,
                        [this] { Step(world_.clock().deltaTime, world_.clock().realDeltaTime); });
}

AnimationSystem::~AnimationSystem() {
  world_.RemoveHook(hook_);
  for (Animator* a : animators_)
    if (a) a->systemIndex_ = -1;
}

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* system = world.Service<AnimationSystem>()) return *system;
  return world.SetService(std::make_unique<AnimationSystem>(world));
}

void AnimationSystem::Add(Animator& animator) {
  if (animator.systemIndex_ >= 0) return;
  animator.systemIndex_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
  ++live_;
}

void AnimationSystem::Remove(Animator& animator) {
  const int index = animator.systemIndex_;
  // Checks that the slot really holds this animator, so a stale index can't empty another one's
  // slot.
  if (index < 0 || index >= static_cast<int>(animators_.size()) || animators_[index] != &animator) return;
  animators_[index] = nullptr;
  animator.systemIndex_ = -1;
  --live_;
  if (!stepping_) Compact();
}

void AnimationSystem::Step(float gameDelta, float realDelta) {
  stepping_ = true;
  // The count is fixed before the loop, so an animator added by a callback waits for the next
  // step. Indexing also survives the list growing.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i])
      a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta);
  stepping_ = false;
  if (live_ != static_cast<int>(animators_.size())) Compact();
}

void AnimationSystem::Compact() {
  std::erase(animators_, nullptr);
  for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->systemIndex_ = static_cast<int>(i);
}

}  // namespace engine
