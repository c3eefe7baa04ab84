/*
 * Edits a copy of the animator's replacements and applies it whole, so clips not named in animes
 * keep theirs; for a repeated name the last pair wins.
 */
#include "combat/units/animation_switch.h"

void AnimationSwitch::Start() {
  if (!animator || !animator->controller()) return;
  std::vector<engine::AnimationClipOverride> current = animator->GetOverrides();
  clipOverrides = AnimationClipOverrides(current.size());
  clipOverrides.Fill(std::move(current));
  for (const AnimationPair& pair : animes) clipOverrides.Set(pair.animationToReplace, pair.newAnimation);
  animator->ApplyOverrides(clipOverrides.pairs());
}
