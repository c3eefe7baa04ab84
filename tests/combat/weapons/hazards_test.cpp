/*
 * Checks weapons and hazards that act on their own: damage zones, touch hazards, a flickering bomb
 * and a gliding projectile. Zone tests put a trigger box over the hero and let a few frames pass,
 * so that contact itself deals the damage. The guard tests run twice, with the guard down and up,
 * to separate what it stops from what it lets through. The bomb and the projectile need no hero
 * and run in a bare world with frames of 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/arena.h"
#include "combat/weapons/area_damage.h"
#include "combat/weapons/bomb_flicker.h"
#include "combat/units/health_system.h"
#include "combat/weapons/projectile_two.h"
#include "combat/weapons/static_weapon.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"

namespace combat_test {
namespace {

// A trigger box just in front of the hero standing at the origin facing right on screen.
template <class Hazard>
Hazard* PlaceHazard(Arena& arena, int damage = 0) {
  arena.world().BeginBuild();
  engine::GameObject* zone = engine::GameObject::Create("Hazard");
  // The box is 2 wide, so it covers x from -1.5 to 0.5 and already contains a hero at the origin.
  zone->transform().SetPosition({-0.5f, 1, 0});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {2, 2, 2};
  auto* hazard = zone->AddComponent<Hazard>();
  // Only a hazard type that has areaDamageValue receives the damage; for other types this line
  // drops out and the argument has no effect. The value is set before EndBuild, so the hazard has
  // it from its first frame.
  if constexpr (requires { hazard->areaDamageValue; }) hazard->areaDamageValue = damage;
  arena.world().EndBuild();
  return hazard;
}

class Hazards : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    arena.SpawnHero();
    // Past the half second after which the hero takes its saved upgrades (and full health).
    arena.Step(30);
    health = arena.hero().GetComponent<HealthSystem>();
    // Set after the wait, because taking the upgrades would replace it. The fixed 250 makes the
    // expected results plain: 250 - 15 = 235 and 250 - 100 = 150.
    health->MaxHp = health->CurrentHp = 250;
    if (GetParam()) {
      arena.Press("Defend");
      arena.Step(2);
      ASSERT_EQ(arena.hero().GetComponent<UnitState>()->currentState, UNITSTATE::DEFEND);
    }
  }
  Arena arena;
  HealthSystem* health = nullptr;
};

TEST_P(Hazards, AnAreaStrikeHurtsTheHeroOnceEvenThroughAGuardAndThenMovesOutOfReach) {
  AreaDamage* zone = PlaceHazard<AreaDamage>(arena, 15);
  arena.Step(3);
  EXPECT_EQ(health->CurrentHp, 235);
  // The parameter is true when the guard is up, so a fall is expected exactly when it is false.
  EXPECT_EQ(arena.combat().knocked, !GetParam()) << "a raised guard stops the fall, not the damage";
  arena.StepSeconds(0.3);
  EXPECT_EQ(health->CurrentHp, 235) << "one strike per arming";
  arena.StepSeconds(0.3);
  EXPECT_EQ(zone->transform().position(), (engine::Vector3{10000, 10000, 10000}));
}

TEST_P(Hazards, ATouchHazardKnocksTheHeroDownWithOneHundredDamage) {
  PlaceHazard<StaticWeapon>(arena);
  arena.Step(3);
  if (GetParam()) {
    EXPECT_EQ(health->CurrentHp, 250) << "the guard takes the hit; the fall still follows";
  } else {
    EXPECT_EQ(health->CurrentHp, 150);
  }
  EXPECT_TRUE(arena.combat().knocked);
  EXPECT_EQ(arena.hero().GetComponent<UnitState>()->currentState, UNITSTATE::KNOCKDOWN);
}

INSTANTIATE_TEST_SUITE_P(GuardUpOrDown, Hazards, ::testing::Bool());

TEST(AreaDamage, ARearmedZoneStrikesAgainAndAnUnarmedOneDoesNot) {
  Arena arena;
  arena.SpawnHero();
  // Past the half second after which the hero takes its saved upgrades (and full health).
  arena.Step(30);
  auto* health = arena.hero().GetComponent<HealthSystem>();
  health->MaxHp = health->CurrentHp = 250;
  AreaDamage* zone = PlaceHazard<AreaDamage>(arena, 20);
  arena.StepSeconds(3);  // struck, moved away, and the hero is up again
  ASSERT_EQ(health->CurrentHp, 230);
  ASSERT_FALSE(arena.combat().knocked);
  const engine::Vector3 onHero = arena.hero().transform().position() + engine::Vector3{0, 1, 0};
  zone->transform().SetPosition(onHero);
  arena.Step(3);
  EXPECT_EQ(health->CurrentHp, 230);
  // The zone is taken away for a few frames so that its return is a new entry and not a contact
  // that never ended.
  zone->transform().SetPosition({10000, 10000, 10000});
  arena.Step(3);
  // Arming comes before the move, so the zone is ready when it touches the hero: 230 - 30 = 200.
  zone->SpawnAreaDamage(30);
  zone->transform().SetPosition(onHero);
  arena.Step(3);
  EXPECT_EQ(health->CurrentHp, 200);
}

TEST(BombFlicker, AlternatesTheTwoMaterialsAcrossRenderersForTwentyPassesAfterAShortDelay) {
  testing_support::TestWorld t;
  engine::GameObject* bomb = engine::GameObject::Create("Bomb");
  std::vector<engine::MeshRenderer*> parts;
  for (int i = 0; i < 3; ++i)
    parts.push_back(engine::GameObject::Create("Part", bomb)->AddComponent<engine::MeshRenderer>());
  auto* flicker = bomb->AddComponent<BombFlicker>();
  flicker->normal = engine::Material::Create(engine::Color::white());
  flicker->highlighted = engine::Material::Create(engine::Color::red(), engine::MaterialLook::SelfLit);
  const auto before = parts[0]->sharedMaterial;
  flicker->Flicker();
  // Nothing may change by 0.08 seconds; by 0.12 the first pass has run.
  t.StepSeconds(0.08, 0.02f);
  EXPECT_EQ(parts[0]->sharedMaterial, before);
  t.StepSeconds(0.04, 0.02f);
  EXPECT_EQ(parts[0]->sharedMaterial, flicker->normal);
  EXPECT_EQ(parts[1]->sharedMaterial, flicker->highlighted);
  EXPECT_EQ(parts[2]->sharedMaterial, flicker->normal);
  t.StepSeconds(0.3, 0.02f);
  // Three parts make the carry-over visible. The first pass ends on normal, so the second starts
  // on highlighted; with an even number of parts every pass would look the same.
  EXPECT_EQ(parts[0]->sharedMaterial, flicker->highlighted) << "the alternation carries over";
  EXPECT_EQ(parts[1]->sharedMaterial, flicker->normal);
  // Starts at 2 for the passes checked above. Since the first part changes with every pass,
  // watching it alone is enough to count the rest. The tolerance of 0.021 allows for one frame of
  // 0.02 plus rounding.
  int passes = 2;
  double lastPass = t.world().clock().gameTime;
  auto shown = parts[0]->sharedMaterial;
  for (int frame = 0; frame < 400; ++frame) {
    t.Step(1, 0.02f);
    if (parts[0]->sharedMaterial == shown) continue;
    shown = parts[0]->sharedMaterial;
    ++passes;
    const double now = t.world().clock().gameTime;
    EXPECT_NEAR(now - lastPass, BombFlicker::kPassTime, 0.021) << "pass " << passes;
    lastPass = now;
  }
  EXPECT_EQ(passes, BombFlicker::kPasses);
}

// x is the expected position after the given seconds, and flying tells whether the projectile
// should still be active then.
struct FlightCase {
  engine::Vector3 target;
  float speed, disappearAfter, seconds;
  float x;
  bool flying;
};
class ProjectileTwoTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(ProjectileTwoTest, GlidesFromTheSpawnPointToTheTargetAndStopsThereOrWhenItsTimeIsUp) {
  const FlightCase c = GetParam();
  testing_support::TestWorld t;
  auto* mover = engine::GameObject::Create("Mover")->AddComponent<ProjectileTwo>();
  mover->disappearAfterTime = c.disappearAfter;
  t.Step();
  mover->Fire(c.target, {2, 1, 0}, {1, 0, 0}, c.speed);
  // Sent before a frame has passed, so even a shot whose target is its own spawn point still
  // counts as flying. If it were obeyed, the projectile would race towards x = -50.
  mover->Fire({-50, 1, 0}, {0, 0, 0}, {-1, 0, 0}, 100);  // ignored while flying
  t.StepSeconds(c.seconds, 0.02f);
  const engine::Vector3 at = mover->transform().position();
  // At speed 5 a frame of 0.02 seconds covers 0.1, hence the margin of 0.11.
  EXPECT_NEAR(at.x, c.x, 0.11f);  // within one frame of flight
  EXPECT_NEAR(at.y, 1, 1e-5f);
  EXPECT_EQ(mover->GetIsActive(), c.flying);
}

// All shots start at x = 2. At speed 5 one second leads to 7, and the target at 12 is reached
// after two. At speed 1 with a lifetime of 1 second the shot ends at 3, far short of its target.
// The last one is already at its target and stops there.
INSTANTIATE_TEST_SUITE_P(Flights, ProjectileTwoTest,
                         ::testing::Values(FlightCase{{12, 1, 0}, 5, 3, 1.0f, 7, true},
                                           FlightCase{{12, 1, 0}, 5, 3, 2.2f, 12, false},
                                           FlightCase{{12, 1, 0}, 1, 1, 1.5f, 3, false},
                                           FlightCase{{2, 1, 0}, 5, 3, 0.1f, 2, false}));

}  // namespace
}  // namespace combat_test
