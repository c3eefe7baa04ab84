/*
 * Checks how a weapon loses uses and how its hits change as they run out, then how a launched
 * projectile deals damage and ends. The weapon cases call a bare Weapon directly and read its
 * fields afterwards. The projectile cases share a fixture that owns an arena, which they must
 * step, since strikes and lifetimes only show once simulated time has passed.
 */
#include "combat/weapons/weapon.h"

#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/units/physics_layers.h"
#include "combat/units/time_to_live.h"
#include "combat/weapons/projectile.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace combat_test {
namespace {

struct WearCase {
  DEGENERATETYPE type;
  int uses;
  int usesAfterHit;
  bool breakSound;
};
class WearTest : public ::testing::TestWithParam<WearCase> {};

// The sound follows the count left after the hit, not the kind. An on-hit weapon with 2 uses drops
// to 1 and arms "Crack"; with 1 it drops to 0 and keeps "Thud". An on-use weapon with 1 stays at
// 1, yet is armed too.
TEST_P(WearTest, AHitWearsOnlyOnHitWeaponsAndArmsTheBreakSoundAtOneUseLeft) {
  const WearCase c = GetParam();
  testing_support::TestWorld t;
  Weapon w;
  w.degenerateType = c.type;
  w.timesToUse = c.uses;
  w.damageObject.hitSFX = "Thud";
  w.breakSound = "Crack";
  w.onHitSomething(true);
  EXPECT_EQ(w.timesToUse, c.usesAfterHit);
  EXPECT_EQ(w.damageObject.hitSFX, c.breakSound ? "Crack" : "Thud");
}

INSTANTIATE_TEST_SUITE_P(Kinds, WearTest,
                         ::testing::Values(WearCase{DEGENERATETYPE::DEGENERATEONHIT, 1, 0, false},
                                           WearCase{DEGENERATETYPE::DEGENERATEONHIT, 2, 1, true},
                                           WearCase{DEGENERATETYPE::DEGENERATEONUSE, 5, 5, false},
                                           WearCase{DEGENERATETYPE::DEGENERATEONUSE, 1, 1, true}));

TEST(Weapon, UsesNeverGoBelowZero) {
  testing_support::TestWorld t;
  Weapon w;
  w.timesToUse = 1;
  w.useWeapon();
  w.useWeapon();
  EXPECT_EQ(w.timesToUse, 0);
}

TEST(Weapon, AFlaggedHeroWeaponKnocksDownOnceAHitIsMadeWithThreeUsesLeft) {
  testing_support::TestWorld t;
  Weapon w;
  w.degenerateType = DEGENERATETYPE::DEGENERATEONHIT;
  w.knockdownOnlyOnLastHit = true;
  w.timesToUse = 5;
  w.damageObject.knockDown = true;
  // From 5 uses the hits leave 4, 3, 2 and 1, so the third, made with three left, is the first to
  // knock down. The flag starts true, so the first false shows that a hit clears it.
  const bool expected[] = {false, false, true, true};
  for (bool knocks : expected) {
    w.onHitSomething(true);
    EXPECT_EQ(w.damageObject.knockDown, knocks) << "uses left " << w.timesToUse;
  }
  w.onHitSomething(false);
  EXPECT_FALSE(w.damageObject.knockDown);
}

class Projectiles : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.SpawnHero();
    arena.Step(20);
  }
  Projectile* Launch(const char* name, engine::Vector3 at, DIRECTION dir) {
    engine::GameObject* o = engine::Templates::Instantiate(name, at);
    auto* p = o->GetComponent<Projectile>();
    p->direction = dir;
    p->ignorePlayerLayer = true;
    return p;
  }
  Arena arena;
};

TEST_F(Projectiles, AFiredProjectileStrikesTheTargetOnceAndEnds) {
  // Right runs toward negative x: the shot starts at x -1 and the target stands at -4.
  SandboxTarget* target = arena.SpawnTarget({-4, 0, 0});
  Projectile* shot = Launch("ProjectileGun", {-1, 1, 0}, DIRECTION::Right);
  shot->SetDamage(DamageObject(7, &arena.hero()));
  // The handle turns false once the projectile is destroyed; the raw pointer must not be read
  // after that.
  engine::Handle<Projectile> held = shot;
  arena.StepSeconds(0.5);
  ASSERT_EQ(target->damageTaken.size(), 1u);
  EXPECT_EQ(target->damageTaken[0], 7);
  EXPECT_FALSE(held);
}

TEST_F(Projectiles, AMissEndsAfterItsTimeToLive) {
  // High above the floor, so the box grown before the end touches nothing.
  Projectile* shot = Launch("ProjectileGun", {-1, 4, 0}, DIRECTION::Left);
  engine::Handle<Projectile> held = shot;
  const float life = shot->GetComponent<TimeToLive>()->LifeTime;
  // Looks 0.1 s before and 0.1 s after the life the template states, so an early end fails as well
  // as a late one.
  arena.StepSeconds(life - 0.1);
  EXPECT_TRUE(held);
  arena.StepSeconds(0.2);
  EXPECT_FALSE(held);
}

TEST_F(Projectiles, OneBlastDamagesEachTargetOnceWhateverItsCollidersAndRepeatedBlasts) {
  SandboxTarget* target = arena.SpawnTarget({-3, 0, 0});
  // The child gives the target a second collider on the enemy layer, so one blast can meet the
  // same target twice.
  engine::GameObject* arm = engine::GameObject::Create("Arm", &target->gameObject());
  arm->layer = PhysicsLayers::kEnemy;
  arm->AddComponent<engine::BoxCollider>()->center = {0, 1.5f, 0};
  SandboxTarget* other = arena.SpawnTarget({-3, 0, 1});
  engine::GameObject* bomb = engine::Templates::Instantiate("ProjectileGrenadeAI", {-3, 1, 0.5f});
  auto* p = bomb->GetComponent<Projectile>();
  p->isAIProjectile = false;
  p->ignoreEnemyLayer = false;
  p->ignorePlayerLayer = true;
  p->SetDamage(DamageObject(9, &arena.hero()));
  // Without gravity or speed the bomb stays at z 0.5, midway between the targets at z 0 and 1.
  bomb->GetComponent<engine::Rigidbody>()->useGravity = false;
  p->speed = 0;
  p->upSpeed = 0;
  p->isCollider = false;
  bomb->GetComponent<engine::BoxCollider>()->size = {3, 3, 3};
  arena.Step(3);
  p->Blast();
  p->Blast();
  arena.StepSeconds(0.3);
  EXPECT_EQ(target->damageTaken, std::vector<int>{9});
  EXPECT_EQ(other->damageTaken, std::vector<int>{9});
}

}  // namespace
}  // namespace combat_test
