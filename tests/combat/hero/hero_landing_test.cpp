#include <gtest/gtest.h>

#include "combat/enemy_arena.h"
#include "combat/hero/player_combat.h"
#include "combat/units/unit_state.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace combat_test {
namespace {

UNITSTATE HeroState(EnemyArena& arena) { return arena.hero().GetComponent<UnitState>()->currentState; }

// A jump kick over a gap never lands: it ends at its limit instead of holding the hero in the kick.
TEST(HeroLanding, AJumpKickThatFindsNoGroundEndsAtItsLimit) {
  EnemyArena arena;
  arena.SpawnHero();
  arena.Step(20);
  arena.Press("Jump");
  arena.Step(8);
  arena.Release("Jump");
  arena.Press("Kick");
  arena.Step();
  arena.Release("Kick");
  ASSERT_EQ(HeroState(arena), UNITSTATE::JUMPKICK);
  engine::Destroy(engine::GameObject::Find("Floor"));
  arena.StepSeconds(PlayerCombat::kJumpKickLimit - 0.5);
  EXPECT_EQ(HeroState(arena), UNITSTATE::JUMPKICK);
  arena.StepSeconds(1);
  EXPECT_NE(HeroState(arena), UNITSTATE::JUMPKICK);
}

}  // namespace
}  // namespace combat_test
