#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/units/health_system.h"
#include "core/developer/fps_counter.h"
#include "core/flow/game_manager.h"

namespace {

TEST(DeveloperPanelInALevel, AddHPHealsTheHeroOnlyWhileALevelControllerExists) {
  combat_test::Arena arena;
  arena.SpawnHero();
  arena.Step(2);
  auto* health = arena.hero().GetComponentInParent<HealthSystem>();
  ASSERT_NE(health, nullptr);
  health->SubstractHealth(health->MaxHp / 2);
  auto* panel = engine::GameObject::Create("FPSCounter")->AddComponent<FPSCounter>();
  panel->AddHP();
  EXPECT_EQ(health->CurrentHp, health->MaxHp - health->MaxHp / 2) << "outside a level nothing happens";
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  panel->AddHP();
  EXPECT_EQ(health->CurrentHp, health->MaxHp);
}

}  // namespace
