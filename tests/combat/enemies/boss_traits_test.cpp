/*
 * Checks how each boss trait changes an otherwise ordinary enemy, mostly by comparing it with an
 * untraited one. The fixture spawns a hero at the origin and hands out enemies whose own decisions
 * are off, so a test drives Hit, ATTACK or LookAtTarget itself and reads the resulting state. One
 * test goes through a spawner instead, to see that the traits reach the enemy it makes.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/enemy_arena.h"
#include "combat/units/health_system.h"
#include "engine/core/game_object.h"

namespace combat_test {
namespace {

constexpr std::string_view kPuncher = "Character_BusinessWoman";

// A plain enemy body given boss traits departs from the plain rules only where a trait says so.
class BossTraitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.SpawnHero({0, 0, 0});
    arena.Step(5);
  }
  // Switches off the enemy's decisions, weapon pickup and chance to defend, so that its traits and
  // the test's own calls decide what happens to it.
  EnemyAI* StillEnemy(const BossTraits& traits, engine::Vector3 at = {-3, 0, 0}) {
    EnemyAI* enemy = arena.SpawnStarted(kPuncher, at);
    enemy->enableAI = false;
    enemy->canPickUpWeapon = false;
    enemy->defendChance = 0;
    enemy->bossTraits = traits;
    arena.Step(10);
    return enemy;
  }
  void HeroState(UNITSTATE state) { arena.hero().GetComponent<UnitState>()->currentState = state; }
  EnemyArena arena;
};

TEST_F(BossTraitsTest, ASpawnerHandsItsTraitsToTheEnemyItMakes) {
  auto* controller = engine::GameObject::Create("EnemyWaveSystem")->AddComponent<EnemyWaveSystem>();
  // The wave gets one empty slot, and the spawned enemy is read back from that slot after two
  // steps.
  controller->EnemyWaves.emplace_back().EnemyList.resize(1);
  auto* spawner = engine::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawner>();
  spawner->enemy = std::string(kPuncher);
  spawner->bossTraits.holdsFacing = spawner->bossTraits.attacksKnockedDownHero = true;
  arena.Step(2);
  const EnemyAI* ai = controller->EnemyWaves[0].EnemyList.front()->GetComponent<EnemyAI>();
  EXPECT_TRUE(ai->bossTraits.holdsFacing);
  EXPECT_TRUE(ai->bossTraits.attacksKnockedDownHero);
  EXPECT_FALSE(ai->bossTraits.shrugsOffBlows);
}

struct BlowCase {
  const char* what;
  BossTraits traits;
  bool knockDown;
  UNITSTATE state;  // right after the blow
  bool engages;     // a unit keeping its distance turns to engage
};
// GoogleTest finds this by argument-dependent lookup and prints the row's description when a case
// fails, rather than the raw bytes of the struct.
void PrintTo(const BlowCase& c, std::ostream* os) { *os << c.what; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class Blows : public BossTraitsTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(Blows, TheTraitsDecideHowABlowThatLandsIsTaken) {
  const BlowCase c = GetParam();
  EnemyAI* enemy = StillEnemy(c.traits);
  // Starting from a tactic other than ENGAGE makes a switch to ENGAGE visible after the blow.
  enemy->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
  const int full = enemy->GetComponent<HealthSystem>()->CurrentHp;
  DamageObject blow(5, &arena.hero());
  blow.knockDown = c.knockDown;
  blow.DefenceOverride = true;
  enemy->Hit(blow);
  EXPECT_EQ(enemy->GetComponent<HealthSystem>()->CurrentHp, full - 5) << "every blow hurts";
  EXPECT_EQ(enemy->enemyState, c.state);
  EXPECT_EQ(enemy->enemyTactic == ENEMYTACTIC::ENGAGE, c.engages);
}

BossTraits Shrugging() {
  BossTraits t;
  t.shrugsOffBlows = true;
  return t;
}
BossTraits Steady() {
  BossTraits t;
  t.keepsTacticWhenHit = true;
  return t;
}

// Shrugging leaves the enemy IDLE with its tactic, though the 5 hit points still go. Steady does
// go into HIT and keeps only the tactic.
INSTANTIATE_TEST_SUITE_P(
    Traits, Blows,
    ::testing::Values(BlowCase{"plain", {}, false, UNITSTATE::HIT, true},
                      BlowCase{"plain knockdown", {}, true, UNITSTATE::KNOCKDOWN, false},
                      BlowCase{"shrugs off a knockdown", Shrugging(), true, UNITSTATE::IDLE, false},
                      BlowCase{"shrugs off a blow", Shrugging(), false, UNITSTATE::IDLE, false},
                      BlowCase{"keeps its tactic", Steady(), false, UNITSTATE::HIT, false}));

TEST_F(BossTraitsTest, OnlyATraitedBodyAttacksAHeroBeingKnockedDown) {
  BossTraits relentless;
  relentless.attacksKnockedDownHero = true;
  EnemyAI* plain = StillEnemy({}, {-1, 0, 0});
  EnemyAI* boss = StillEnemy(relentless, {-1, 0, 1});
  // The state is written directly, so no real knockdown runs and both enemies face the same downed
  // hero within one frame.
  HeroState(UNITSTATE::KNOCKDOWN);
  plain->ATTACK(false, "");
  boss->ATTACK(false, "");
  EXPECT_NE(plain->enemyState, UNITSTATE::ATTACK);
  EXPECT_EQ(boss->enemyState, UNITSTATE::ATTACK);
}

TEST_F(BossTraitsTest, AHeldFacingIgnoresTheTargetAndAnAlwaysGroundedBodyStandsInTheAir) {
  BossTraits fixed;
  fixed.holdsFacing = fixed.alwaysGrounded = true;
  EnemyAI* plain = StillEnemy({}, {-3, 0, 0});
  EnemyAI* boss = StillEnemy(fixed, {-3, 0, 2});
  // Both stand at x = -3 and look away from the hero at x = 0, so a turn toward him has to flip
  // the sign.
  plain->currentDirection = boss->currentDirection = -1;
  plain->LookAtTarget(&arena.hero());
  boss->LookAtTarget(&arena.hero());
  EXPECT_EQ(plain->currentDirection, 1) << "turned toward the hero at larger x";
  EXPECT_EQ(boss->currentDirection, -1);
  // No step runs between the move and the check, so neither body has begun to fall from height 4.
  plain->transform().SetPosition({-3, 4, 0});
  boss->transform().SetPosition({-3, 4, 2});
  EXPECT_FALSE(plain->IsGrounded());
  EXPECT_TRUE(boss->IsGrounded());
}

}  // namespace
}  // namespace combat_test
