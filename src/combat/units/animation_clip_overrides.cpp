/*
 * Both lookups scan the pairs in order and stop at the first name match.
 */
#include "combat/units/animation_clip_overrides.h"

#include <algorithm>

namespace {
// The lambda keeps only a view of the name, so it must not outlive the caller's string.
auto Named(std::string_view name) {
  return [name](const engine::AnimationClipOverride& p) { return p.baseClip == name; };
}
}  // namespace

std::shared_ptr<const engine::AnimationClip> AnimationClipOverrides::operator[](std::string_view name) const {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), Named(name));
  return it == pairs_.end() ? nullptr : it->clip;
}

void AnimationClipOverrides::Set(std::string_view name, std::shared_ptr<const engine::AnimationClip> clip) {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), Named(name));
  if (it != pairs_.end()) it->clip = std::move(clip);
}
