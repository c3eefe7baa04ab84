#include "playtest/boss_spinning_tactics.h"

#include "combat/bosses/boss4_6.h"
#include "engine/core/game_object.h"

namespace playtest {

namespace {
constexpr float kMargin = 2.2f;  // beyond the whirl's edge, for the hero's own width and its steps
}  // namespace

float SpinningBossKeepAway(const engine::GameObject& enemy) {
  const auto* boss = enemy.GetComponent<Boss4_6>();
  return boss && boss->spinAhead() ? Boss4_6::kSpinHitSize / 2 + kMargin : 0;
}

}  // namespace playtest
