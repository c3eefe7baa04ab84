#include "playtest/close_in_aim.h"

namespace playtest {
namespace {

constexpr float kSideStep = 0.8f;   // how far off the foe's line in depth the hero comes in
constexpr float kInFront = 0.75f;   // along x this near in front of the foe, the hero lines up

}  // namespace

engine::Vector3 CloseInAim(const PlayerView& view, engine::Vector3 foe, bool fromRight) {
  const float ahead = fromRight ? view.hero.x - foe.x : foe.x - view.hero.x;
  if (ahead > 0 && ahead < kInFront) return foe;
  // Stepping sideways in depth only, the hero does not walk at the foe, so the foe holds its ground.
  const float towardsMiddle = foe.z > 0 ? -kSideStep : kSideStep;
  return {foe.x, foe.y, foe.z + towardsMiddle};
}

}  // namespace playtest
