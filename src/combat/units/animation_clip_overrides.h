#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"

// An Animator's clip replacements as a list of (base clip, replacement) pairs, read and written by
// the base clip's name.
class AnimationClipOverrides {
 public:
  explicit AnimationClipOverrides(size_t capacity = 0) { pairs_.reserve(capacity); }

  // Replaces the list with these pairs, in their order.
  void Fill(std::vector<engine::AnimationClipOverride> pairs) { pairs_ = std::move(pairs); }
  // The replacement of the first pair whose base clip has that name; nullptr when none matches.
  std::shared_ptr<const engine::AnimationClip> operator[](std::string_view name) const;
  // Gives the first pair whose base clip has that name the new replacement; nothing when none matches.
  void Set(std::string_view name, std::shared_ptr<const engine::AnimationClip> clip);

  const std::vector<engine::AnimationClipOverride>& pairs() const { return pairs_; }

 private:
  std::vector<engine::AnimationClipOverride> pairs_;
};
