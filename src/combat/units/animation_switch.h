#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/units/animation_clip_overrides.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

// One clip swap: the controller's clip animationToReplace plays newAnimation instead.
struct AnimationPair {
  std::string animationToReplace;
  std::shared_ptr<const engine::AnimationClip> newAnimation;
};

// Gives one animator its own clips: before the first frame every pair of animes is written over
// the animator's current replacements, in order. Other animators sharing the controller keep theirs.
class AnimationSwitch : public engine::Component {
 public:
  std::vector<AnimationPair> animes;
  engine::Handle<engine::Animator> animator;
  // The replacements as they were applied; the Animator keeps its overrides itself, so no separate
  // override controller is made.
  AnimationClipOverrides clipOverrides;

  void Start() override;
};
