/*
 * Checks what happens to enemies when blows land: blocking, knockdown, death, rewards and what
 * follows the hero's revival. The fixture supplies enemies with their AI off, so Hit can be called
 * on a body at rest, and tests that need the later stages turn the AI back on and step the arena.
 * Chance is handled either by queueing the random draws or by counting over many blows. Score,
 * lists and reports are read from the shared level and EnemyManager, which are updated as units
 * die or return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "combat/enemies/enemy_manager.h"
#include "combat/enemy_arena.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "content/data/enemy_names.h"
#include "content/templates/catalogue_content.h"
#include "core/developer/fps_counter.h"
#include "core/flow/object_pool.h"
#include "core/saves/game_constants.h"
#include "engine/scene/templates.h"
#include "support/scripted_random.h"

namespace combat_test {
namespace {

constexpr std::string_view kPuncher = "Character_BusinessWoman";

class EnemyReactions : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.SpawnHero({0, 0, 0});
    arena.Step(5);
  }
  EnemyAI* StillEnemy(engine::Vector3 at = {-3, 0, 0}, std::string_view character = kPuncher) {
    EnemyAI* enemy = arena.SpawnStarted(character, at);
    enemy->enableAI = false;
    enemy->canPickUpWeapon = false;
    arena.Step(10);
    return enemy;
  }
  DamageObject Blow(int damage) { return DamageObject(damage, &arena.hero()); }
  int Hp(EnemyAI* e) { return e->GetComponent<HealthSystem>()->CurrentHp; }
  EnemyArena arena;
};

struct BlockCase {
  bool unblockable, carriesCrate;
  int blockDraw;  // -1 when no block draw is made
  bool blocked;
};
class Blocking : public EnemyReactions, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(Blocking, AHitIsBlockedWhenTheChanceBeatsTheDraw) {
  const BlockCase c = GetParam();
  EnemyAI* enemy = StillEnemy();
  enemy->defendChance = 30;
  enemy->hasCrate = c.carriesCrate;
  auto source = std::make_unique<testing_support::ScriptedRandom>();
  // The world takes ownership of the source below, so this plain pointer is kept to read the queue
  // afterwards.
  testing_support::ScriptedRandom* script = source.get();
  // Draws are queued in the order in which the hit uses them: first the block, then the hurt
  // animation if the blow lands. The row with draw 30 queues 30 and 1, and both have to be used
  // up.
  if (c.blockDraw >= 0) script->QueueInts({c.blockDraw});
  if (!c.blocked) script->QueueInts({1});  // the hurt animation
  arena.world().SetRandom(std::move(source));
  const int full = Hp(enemy);
  DamageObject d = Blow(10);
  d.DefenceOverride = c.unblockable;
  enemy->Hit(d);
  EXPECT_EQ(enemy->enemyState, c.blocked ? UNITSTATE::DEFEND : UNITSTATE::HIT);
  EXPECT_EQ(Hp(enemy), c.blocked ? full : full - 10);
  EXPECT_EQ(script->intsLeft(), 0u);
}

// With a chance of 30, a draw of 29 blocks and a draw of 30 does not. An unblockable blow or a
// carried crate skips the block draw altogether, hence the -1.
INSTANTIATE_TEST_SUITE_P(Chances, Blocking,
                         ::testing::Values(BlockCase{false, false, 29, true},
                                           BlockCase{false, false, 30, false},
                                           BlockCase{true, false, -1, false},
                                           BlockCase{false, true, -1, false}));

TEST_F(EnemyReactions, AboutAThirdOfHitsAreBlockedAtThirtyPercent) {
  EnemyAI* enemy = StillEnemy();
  enemy->defendChance = 30;
  // Keeps the enemy alive through 300 blows, which could otherwise use up its hit points.
  enemy->GetComponent<HealthSystem>()->invulnerable = true;
  int blocked = 0;
  for (int i = 0; i < 300; ++i) {
    // Without this reset, a DEFEND left over from the previous blow could be counted again.
    enemy->enemyState = UNITSTATE::IDLE;
    DamageObject d = Blow(1);
    enemy->Hit(d);
    blocked += enemy->enemyState == UNITSTATE::DEFEND;
  }
  // About 90 blocks are expected. The standard deviation is near 8, so a margin of 30 on each side
  // leaves little room for a chance failure.
  EXPECT_GT(blocked, 60);
  EXPECT_LT(blocked, 120);
}

struct LethalCase {
  float height;
  bool dies;
};
class LethalBlow : public EnemyReactions, public ::testing::WithParamInterface<LethalCase> {};

TEST_P(LethalBlow, KillsOnlyAUnitOnTheGround) {
  const LethalCase c = GetParam();
  EnemyAI* enemy = StillEnemy();
  enemy->GetComponent<HealthSystem>()->CurrentHp = 10;
  enemy->transform().SetPosition({-3, c.height, 0});
  DamageObject d = Blow(50);
  d.DefenceOverride = true;
  enemy->Hit(d);
  EXPECT_EQ(enemy->isDead, c.dies);
  // In the air the blow takes nothing at all: the unit keeps its 10 hit points instead of being
  // left with fewer.
  EXPECT_EQ(Hp(enemy), c.dies ? 0 : 10);
}

INSTANTIATE_TEST_SUITE_P(Heights, LethalBlow,
                         ::testing::Values(LethalCase{0, true}, LethalCase{1.5f, false}));

TEST_F(EnemyReactions, AKnockdownLaunchesTheUnitLaysItDownAndStandsItUp) {
  // Far beyond sight the unit runs no decisions that would overwrite its states.
  EnemyAI* enemy = StillEnemy({-15, 0, 0});
  enemy->enableAI = true;
  DamageObject d = Blow(5);
  d.knockDown = true;
  d.DefenceOverride = true;
  enemy->Hit(d);
  bool flew = false, lay = false;
  // The loop ends when the unit has stood up again, or after 250 frames, which is 5 s. The stages
  // in between are short, so flags gather them along the way.
  for (int i = 0; i < 250 && enemy->enemyState != UNITSTATE::IDLE; ++i) {
    arena.Step();
    flew |= enemy->gameObject().layer == PhysicsLayers::kAirborne;
    lay |= enemy->enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
    if (enemy->enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
      // The hit points are read anew for each blow, so every frame on the ground is checked by
      // itself.
      const int before = Hp(enemy);
      DamageObject punch = Blow(5);
      enemy->Hit(punch);
      EXPECT_EQ(Hp(enemy), before) << "a lying unit ignores a normal blow";
    }
  }
  EXPECT_TRUE(flew);
  EXPECT_TRUE(lay);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::IDLE);
  EXPECT_EQ(enemy->gameObject().layer, PhysicsLayers::kEnemy);
  EXPECT_LT(enemy->transform().position().x, -15.2f) << "pushed away from the hero";
}

// Launched by a knockdown blow or knocked down by a blast, a unit of the template's mass flies a low
// arc: well clear of the floor, never higher than a few metres, and down again within the sequence.
TEST_F(EnemyReactions, AKnockdownArcStaysWithinAFewMetresOfTheFloor) {
  struct Case {
    const char* how;
    bool byBlow;
    std::string_view character;
  };
  const Case cases[] = {
      {"knockdown blow", true, kPuncher},
      {"knockdown blow on the tall axe man", true, "Character_AxeMan"},
      {"blast", false, kPuncher},
  };
  for (const Case& c : cases) {
    EnemyAI* enemy = StillEnemy({-15, 0, 0}, c.character);
    enemy->enableAI = true;
    // The resting height is taken per enemy after it has settled, so the arc is measured from
    // where the body really stands.
    const float floor = enemy->transform().position().y;
    if (c.byBlow) {
      DamageObject d = Blow(5);
      d.knockDown = true;
      d.DefenceOverride = true;
      enemy->Hit(d);
    } else {
      enemy->Knockdown(&arena.hero());
    }
    float peak = floor;
    for (int i = 0; i < 150; ++i) {
      arena.Step();
      peak = std::max(peak, enemy->transform().position().y);
    }
    EXPECT_GT(peak - floor, 0.3f) << c.how;
    EXPECT_LT(peak - floor, 2.5f) << c.how;
    EXPECT_LT(enemy->transform().position().y - floor, 0.1f) << c.how << ": back on the floor";
    // The next case spawns at the same place, so this body is removed first; the step lets the
    // destruction take effect.
    engine::Destroy(&enemy->gameObject());
    arena.Step();
  }
}

TEST_F(EnemyReactions, AGroundAttackHurtsALyingUnit) {
  EnemyAI* enemy = StillEnemy();
  // Setting the state directly skips the flight, so the unit is struck while lying at rest.
  enemy->enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
  const int full = Hp(enemy);
  DamageObject d = Blow(7);
  d.isGroundAttack = true;
  d.DefenceOverride = true;
  enemy->Hit(d);
  EXPECT_EQ(Hp(enemy), full - 7);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::GROUNDHIT);
}

TEST_F(EnemyReactions, TheHeroSeesADownedEnemyInFrontOnlyWithinReach) {
  EnemyAI* enemy = StillEnemy({-1.2f, 0, 0});
  EnemyManager::getActiveEnemies();
  // One enemy at one place is asked about three times: standing it does not count, lying it does,
  // and once the hero turns away it no longer does.
  EXPECT_FALSE(arena.combat().NearbyEnemyDown());
  enemy->enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
  EXPECT_TRUE(arena.combat().NearbyEnemyDown());
  arena.combat().currentDirection = DIRECTION::Left;
  EXPECT_FALSE(arena.combat().NearbyEnemyDown()) << "behind the hero";
}

TEST_F(EnemyReactions, AKillPaysOnceReportsOnceAndRemovesTheUnit) {
  GameConstants::LevelType = ELevelType::HARD;
  engine::Templates::Instantiate(content::kObjectPoolTemplate);
  EnemyAI* enemy = StillEnemy();
  enemy->maxNumOfCoinsRewarded = 2;
  int reports = 0;
  // Only reports about this enemy are counted, whatever else may be destroyed.
  EnemyActions::OnUnitDestroy.Subscribe(
      [&](engine::GameObject* unit) { reports += unit == &enemy->gameObject(); });
  GameManager& level = arena.level();
  ASSERT_EQ(level.numberOfEnemiesOnScreen, 1);
  const int score = level.score, coins = level.coinsCollected;
  DamageObject d = Blow(1000);
  d.DefenceOverride = true;
  enemy->Hit(d);
  // A direct Death call and another deadly blow follow the kill; score, coins, enemy count and
  // reports must all still show a single death.
  enemy->Death();
  DamageObject again = Blow(1000);
  enemy->Hit(again);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::DEATH);
  EXPECT_EQ(level.score, score + 100);
  // Under HARD, a maxNumOfCoinsRewarded of 2 pays 6 coins.
  EXPECT_EQ(level.coinsCollected, coins + 6);
  EXPECT_EQ(level.numberOfEnemiesOnScreen, 0);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(EnemyManager::enemyList->empty());
  EXPECT_EQ(arena.Count(std::string(content::kEnemyCoinTemplate) + "(Clone)"), 5) << "the pool's bundles";
  // The body outlives the kill for a while, so its removal is checked only after 5 s.
  arena.StepSeconds(5);
  EXPECT_EQ(arena.Count(content::EnemyTemplateName(kPuncher) + "(Clone)"), 0);
}

TEST_F(EnemyReactions, TheDifficultyScalesAnEnemysHitPoints) {
  // The multiplier has to be set before the enemy starts; the 400 hit points expected below are 4
  // times a base of 100.
  GameConstants::curHealthMultiplier = 4;
  EnemyAI* enemy = StillEnemy();
  auto* health = enemy->GetComponent<HealthSystem>();
  EXPECT_EQ(health->MaxHp, 400);
  EXPECT_EQ(health->CurrentHp, 400);
}

TEST_F(EnemyReactions, AReviveRegistersTheSurvivorsKnocksThemDownAndResumesThem) {
  EnemyAI* a = StillEnemy({-3, 0, 0});
  EnemyAI* b = StillEnemy({-5, 0, 0});
  a->enableAI = b->enableAI = true;
  // The hero's death empties the enemy list and turns the AI off, so the revival has to restore
  // both.
  arena.combat().Death();
  EXPECT_TRUE(EnemyManager::enemyList->empty());
  EXPECT_FALSE(a->enableAI);
  arena.combat().RevivePlayer();
  EXPECT_EQ(EnemyManager::enemyList->size(), 2u);
  EXPECT_EQ(a->enemyState, UNITSTATE::KNOCKDOWN);
  // Right after the revival the enemies are registered and knocked down but do not think yet;
  // their AI is back on 1.6 s later.
  EXPECT_FALSE(b->enableAI);
  arena.StepSeconds(1.6);
  EXPECT_TRUE(a->enableAI);
  EXPECT_TRUE(b->enableAI);
  EnemyManager::getActiveEnemies();
  EXPECT_EQ(EnemyManager::activeEnemies->size(), 2u);
}

TEST_F(EnemyReactions, ASuicideBomberTurnsIntoItsBombThreeSecondsAfterItsDeath) {
  EnemyAI* bomber = StillEnemy({-3, 0, 0}, content::kSuicideBomberEnemy);
  DamageObject d = Blow(1000);
  d.DefenceOverride = true;
  bomber->Hit(d);
  ASSERT_TRUE(bomber->isDead);
  const std::string body = content::EnemyTemplateName(content::kSuicideBomberEnemy) + "(Clone)";
  // Checks at 2.9 s and 3.1 s enclose the delay: first the body is present with the call still
  // pending, then it is gone.
  arena.StepSeconds(2.9);
  EXPECT_EQ(arena.Count(body), 1);
  EXPECT_TRUE(bomber->IsInvoking("CreateSuicideBomb"));
  arena.StepSeconds(0.2);
  EXPECT_EQ(arena.Count(body), 0) << "the bomb replaces the body before its death blink ends";
}

}  // namespace
}  // namespace combat_test

namespace {

TEST(DeveloperPanelInALevel, TerminateKillsEveryEnemy) {
  combat_test::EnemyArena arena;
  arena.SpawnHero();
  EnemyAI* first = arena.SpawnStarted("Character_Gangster", {-4, 0, 0});
  EnemyAI* second = arena.SpawnStarted("Character_PunkGuy", {-6, 0, 1});
  engine::GameObject::Create("FPSCounter")->AddComponent<FPSCounter>()->Terminate();
  // No step runs after Terminate, so both enemies must already be dead when it returns.
  EXPECT_TRUE(first->GetComponentInParent<HealthSystem>()->isDead());
  EXPECT_TRUE(second->GetComponentInParent<HealthSystem>()->isDead());
}

}  // namespace
