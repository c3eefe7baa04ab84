/*
 * Builds a small world by hand and compares the one-line trace of it, first empty, then with a
 * hero and three enemies.
 */
#include "playtest/run_trace.h"

#include <gtest/gtest.h>

#include "combat/units/health_system.h"
#include "combat/units/unit_state.h"
#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace {

// The tag doubles as the object's name; the trace has to tell hero from enemy by what is set here.
engine::GameObject* Unit(const char* tag, engine::Vector3 at, int hp, int maxHp) {
  engine::GameObject* unit = engine::GameObject::Create(tag);
  unit->tag = tag;
  unit->transform().SetPosition(at);
  auto* health = unit->AddComponent<HealthSystem>();
  health->MaxHp = maxHp;
  health->CurrentHp = hp;
  return unit;
}

TEST(TraceLines, TellTheTimeTheHeroAndTheNearestLivingEnemy) {
  testing_support::TestWorld t;
  EXPECT_EQ(playtest::TraceLine(), "t 0.0 s  enemies 0");
  Unit("Player", {-3.1f, 0, 0.5f}, 64, 100)->AddComponent<UnitState>()->currentState = UNITSTATE::PUNCH;
  Unit("Enemy", {-4.5f, 0, 0.5f}, 20, 50);
  Unit("Enemy", {-3.6f, 0, 0.5f}, 0, 50);  // down for good: not counted
  Unit("Enemy", {-9.1f, 0, 0.5f}, 50, 50);
  // The fallen enemy, 0.5 away, would be nearest if counted. Without it two remain, at 1.4 and
  // 6.0, so the line names the one at -4.5.
  t.StepSeconds(1);
  EXPECT_EQ(playtest::TraceLine(),
            "t 1.0 s  hero at (-3.1, 0.5) 64/100 state 6  enemies 2, nearest 1.4 off at (-4.5, 0.5) 20/50");
}

}  // namespace
