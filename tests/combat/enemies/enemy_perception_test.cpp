/*
 * Covers how enemies judge distance, move by tactic, jump, wake up and register with EnemyManager.
 * The range tests call GetDistanceToTarget on a bare enemy in an empty world, while the movement
 * tests let the AI run in an arena with a hero at the origin and read positions and states after
 * simulated seconds. Time limits are tested by stopping just before and just after them, and
 * one-time events by counting log lines or reports. The last test reads the static lists of
 * EnemyManager.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "content/data/enemy_names.h"
#include "combat/enemy_arena.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace combat_test {
namespace {

constexpr std::string_view kPuncher = "Character_BusinessWoman";

struct BandCase {
  float dx, dz;
  RANGE band;
};
class RangeBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(RangeBands, TheTargetsOffsetPicksTheBand) {
  const BandCase c = GetParam();
  testing_support::TestWorld t;
  auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyAI>();
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  hero->transform().SetPosition({c.dx, 0, c.dz});
  enemy->target = hero;
  EXPECT_EQ(enemy->GetDistanceToTarget(), c.band);
  // The stored distance combines both axes: for (-3.5, 2.06) it is the root of 12.25 + 4.24, about
  // 4.06.
  EXPECT_FLOAT_EQ(enemy->distance, std::sqrt(c.dx * c.dx + c.dz * c.dz));
}

// The first two rows share a reach of 1.4 and differ only in depth, so depth alone moves the
// target out of ATTACKRANGE. The distances 4.06 and 4.61 fall on either side of the far limit.
INSTANTIATE_TEST_SUITE_P(DefaultLimits, RangeBands,
                         ::testing::Values(BandCase{1.4f, 0.9f, RANGE::ATTACKRANGE},  // reach, shallow
                                           BandCase{-1.4f, 1.0f, RANGE::CLOSERANGE},  // reach, too deep
                                           BandCase{2.5f, 0, RANGE::CLOSERANGE},      // below the mid limit
                                           BandCase{-3.5f, 2.06f, RANGE::MIDRANGE},   // distance 4.06
                                           BandCase{3.5f, 3.0f, RANGE::FARRANGE},     // beyond the far limit
                                           BandCase{8, 0, RANGE::FARRANGE}));

TEST(RangeBandsWithoutTarget, AreFarAndLeaveTheStoredDistanceAlone) {
  testing_support::TestWorld t;
  auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyAI>();
  // A marker value: with no target set, the call must return without writing a new distance.
  enemy->distance = 2;
  EXPECT_EQ(enemy->GetDistanceToTarget(), RANGE::FARRANGE);
  EXPECT_EQ(enemy->distance, 2);
}

class EnemyMovement : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.SpawnHero({0, 0, 0});
    arena.Step(5);
  }
  // Measures along x only, leaving out any difference in depth.
  float Gap(EnemyAI* e) {
    return std::abs(e->transform().position().x - arena.hero().transform().position().x);
  }
  EnemyArena arena;
};

TEST_F(EnemyMovement, AnEnemyBeyondSightWaitsAndWalksOnceTheHeroIsSpotted) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-12, 0, 0});
  arena.StepSeconds(1);
  EXPECT_FALSE(enemy->targetSpotted);
  EXPECT_NEAR(enemy->transform().position().x, -12, 0.05);
  // Twelve units were beyond sight and eight are within it. One second then has to carry the enemy
  // more than half a unit toward the hero.
  enemy->transform().SetPosition({-8, 0, 0});
  arena.StepSeconds(1);
  EXPECT_TRUE(enemy->targetSpotted);
  EXPECT_GT(enemy->transform().position().x, -7.5f);
  EXPECT_EQ(enemy->currentDirection, 1);
}

TEST_F(EnemyMovement, AnEngagingEnemyWalksIntoReachAndAttacks) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-6, 0, 0});
  enemy->canRun = false;
  bool attacked = false;
  // The loop stops at the first attack and gives up after 300 frames, or 6 s, so the gap below is
  // measured at the moment the attack begins.
  for (int i = 0; i < 300 && !attacked; ++i) {
    arena.Step();
    attacked = enemy->enemyState == UNITSTATE::ATTACK;
  }
  EXPECT_TRUE(attacked);
  EXPECT_LE(Gap(enemy), 1.45f);
}

struct TacticCase {
  ENEMYTACTIC tactic;
  float minGap, maxGap;
};
class TacticBands : public ::testing::TestWithParam<TacticCase> {};

TEST_P(TacticBands, AKeepDistanceTacticHoldsItsBand) {
  const TacticCase c = GetParam();
  // This suite derives from TestWithParam and not from EnemyMovement, so it builds its own arena
  // and hero.
  EnemyArena arena;
  arena.SpawnHero({0, 0, 0});
  arena.Step(5);
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-6, 0, 0});
  enemy->SetEnemyTactic(c.tactic);
  enemy->canRun = false;
  arena.StepSeconds(6);
  const float gap = std::abs(enemy->transform().position().x);
  EXPECT_GE(gap, c.minGap);
  EXPECT_LE(gap, c.maxGap);
  EXPECT_NE(enemy->enemyState, UNITSTATE::ATTACK);
}

// The close and medium bands overlap between 2.0 and 3.0, so each row checks its own tactic and
// not an order between them. The narrow STANDSTILL band lies around the starting gap of 6, which
// allows no walking at all.
INSTANTIATE_TEST_SUITE_P(Tactics, TacticBands,
                         ::testing::Values(TacticCase{ENEMYTACTIC::KEEPCLOSEDISTANCE, 1.0f, 3.0f},
                                           TacticCase{ENEMYTACTIC::KEEPMEDIUMDISTANCE, 2.0f, 3.6f},
                                           TacticCase{ENEMYTACTIC::STANDSTILL, 5.95f, 6.05f}));

TEST_F(EnemyMovement, AStandStillEnemyNeverSwitchesItsAgentOnAndIdles) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-6, 0, 0});
  enemy->SetEnemyTactic(ENEMYTACTIC::STANDSTILL);
  auto* agent = enemy->GetComponent<engine::NavMeshAgent>();
  // The agent is checked on every frame, since one that was switched on briefly and off again
  // would not show at the end.
  for (int i = 0; i < 250; ++i) {
    arena.Step();
    ASSERT_FALSE(agent->enabled()) << "frame " << i;
  }
  EXPECT_EQ(enemy->animator->animator->GetFloat("MovementSpeed"), 0);
}

TEST_F(EnemyMovement, WithItsAIOffAnEnemyStaysIdleWhateverHappens) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-1.2f, 0, 0});
  enemy->enableAI = false;
  for (int i = 0; i < 150; ++i) {
    arena.Step();
    ASSERT_EQ(enemy->enemyState, UNITSTATE::IDLE) << "frame " << i;
  }
  EXPECT_EQ(arena.HeroHp(), arena.hero().GetComponent<HealthSystem>()->MaxHp);
}

TEST_F(EnemyMovement, TheJumpKickStartsOutsideTheTutorialAndNotAgainForTwentySeconds) {
  arena.StepSeconds(1);  // past the first jump's one-second gate
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-2.6f, 0, 0});
  enemy->canRun = false;
  arena.Step(2);
  EXPECT_TRUE(enemy->jumped);
  bool airborneLayer = false;
  for (int i = 0; i < 100; ++i) {
    arena.Step();
    // The enemy is on layer 1 only for part of the jump and is back on layer 8 by the end, so the
    // layer has to be sampled on each frame and remembered.
    airborneLayer |= enemy->gameObject().layer == 1;
  }
  EXPECT_TRUE(airborneLayer);
  EXPECT_FALSE(enemy->jumped);
  EXPECT_EQ(enemy->gameObject().layer, 8);
  EXPECT_EQ(enemy->jumpInterval, 20);
  const float firstJump = enemy->jumpTime;
  // The enemy is put back at the distance from which it jumped before. Two seconds are well inside
  // the new interval of 20, so an unchanged jumpTime proves that no second jump began.
  enemy->transform().SetPosition({-2.6f, 0, 0});
  arena.StepSeconds(2);
  EXPECT_EQ(enemy->jumpTime, firstJump);
}

TEST_F(EnemyMovement, TutorialEnemiesNeverJumpKickAndKeepWalking) {
  // Chapter 0 is the tutorial. The enemy starts at the same 2.6 units as in the jump test, but it
  // has to close in on foot and keep its jumpInterval at 1, where a jump would have made it 20.
  arena.level().thisChapterNumber = 0;
  arena.StepSeconds(1);
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-2.6f, 0, 0});
  enemy->canRun = false;
  arena.StepSeconds(1);
  EXPECT_FALSE(enemy->jumped);
  EXPECT_EQ(enemy->jumpInterval, 1);
  EXPECT_LT(Gap(enemy), 2.4f);
}

TEST_F(EnemyMovement, AnEnemyThatWakesWithAWeaponSleepsThreeSecondsWheneverItIsEnabled) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-5, 0, 0});
  enemy->gameObject().SetActive(false);
  // The flag is set while the object is inactive, so enabling it is what puts the enemy to sleep;
  // triggered is false before any step has run.
  enemy->hasWeaponFromBeginning = true;
  enemy->gameObject().SetActive(true);
  EXPECT_FALSE(enemy->triggered);
  // Checks at 2.9 s and 3.1 s enclose the three-second sleep.
  arena.StepSeconds(2.9);
  EXPECT_FALSE(enemy->triggered);
  EXPECT_NEAR(enemy->transform().position().x, -5, 0.05);
  arena.StepSeconds(0.2);
  EXPECT_TRUE(enemy->triggered);
}

TEST_F(EnemyMovement, AnUntriggeredEnemyWakesOnceByProximityThreeSecondsLater) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {2.5f, 0, 0});
  enemy->triggered = false;
  // By now the proximity check has logged its line, yet the enemy sleeps on for three more
  // seconds. The count is read again at the end to show that the check did not fire twice.
  arena.StepSeconds(1.1);
  EXPECT_EQ(arena.t.log().Count("Getting triggered!"), 1);
  EXPECT_FALSE(enemy->triggered);
  arena.StepSeconds(3);
  EXPECT_TRUE(enemy->triggered);
  EXPECT_EQ(arena.t.log().Count("Getting triggered!"), 1);
}

TEST_F(EnemyMovement, AnEnemyOnTheFarSideInXDoesNotWakeByProximity) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {9, 0, 0});
  enemy->triggered = false;
  arena.StepSeconds(2);
  EXPECT_EQ(arena.t.log().Count("Getting triggered!"), 0);
  EXPECT_FALSE(enemy->triggerUsed);
}

TEST_F(EnemyMovement, FallingOutOfTheLevelKillsAndReportsTheUnitOnce) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-6, 0, 0});
  // The world runs three more steps after the fall, so a death reported on each frame would bring
  // this count above one.
  int reports = 0;
  EnemyActions::OnUnitDestroy.Subscribe([&](engine::GameObject*) { ++reports; });
  enemy->transform().SetPosition({-6, -3, 0});
  arena.Step(3);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(reports, 1);
}

TEST_F(EnemyMovement, TheGroundCheckSeesNeitherTheUnitsOwnBodyNorTriggers) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-6, 0, 0});
  engine::GameObject* zone = engine::GameObject::Create("Zone");
  // Centred at 0.75 with a height of 1.5, the box reaches from 0 to 1.5. The enemy is then placed
  // right on its top, where a check that counted triggers would find ground.
  zone->transform().SetPosition({-6, 0.75f, 0});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->size = {2, 1.5f, 2};
  box->isTrigger = true;
  enemy->transform().SetPosition({-6, 1.5f, 0});
  EXPECT_FALSE(enemy->IsGrounded());
  enemy->transform().SetPosition({-6, 0, 0});
  EXPECT_TRUE(enemy->IsGrounded());
}

TEST(EnemyRegistry, ListsStartedEnemiesAndAnswersTheAttackerLimit) {
  EnemyArena arena;
  arena.SpawnHero();
  EnemyAI* a = arena.SpawnStarted(kPuncher, {-5, 0, 0});
  EnemyAI* b = arena.SpawnStarted(kPuncher, {-7, 0, 0});
  EXPECT_EQ(EnemyManager::enemyList->size(), 2u);
  EXPECT_EQ(arena.level().numberOfEnemiesOnScreen, 2);
  // The inactive enemy has to be missing from activeEnemies once getActiveEnemies has rebuilt that
  // list.
  b->gameObject().SetActive(false);
  EnemyManager::getActiveEnemies();
  ASSERT_EQ(EnemyManager::activeEnemies->size(), 1u);
  EXPECT_EQ(EnemyManager::activeEnemies->front().Get(), &a->gameObject());
  EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 3);
  b->gameObject().SetActive(true);
  a->SetEnemyTactic(ENEMYTACTIC::KEEPFARDISTANCE);
  b->SetEnemyTactic(ENEMYTACTIC::STANDSTILL);
  // The list is rebuilt now that b is active again. setAgressive is given only a, yet both enemies
  // must turn to ENGAGE; two of them are still below the limit of 3.
  EnemyManager::getActiveEnemies();
  EnemyManager::setAgressive(&a->gameObject());
  EXPECT_EQ(a->enemyTactic, ENEMYTACTIC::ENGAGE);
  EXPECT_EQ(b->enemyTactic, ENEMYTACTIC::ENGAGE);
}

}  // namespace
}  // namespace combat_test
