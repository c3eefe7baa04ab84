/*
 * Drives enemy attacks against a standing hero: punches along the chain, grabs, knife throws, and
 * weapons picked up or knocked away. Most tests take an enemy whose AI is off, call ATTACK, Hit or
 * CheckForHit themselves, then step the arena so that delayed calls and animations can play out.
 * Because many effects come later than the call that causes them, the tests check once right after
 * the call and again after some simulated time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/units/health_system.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "core/saves/game_constants.h"
#include "combat/enemy_arena.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace combat_test {
namespace {

constexpr std::string_view kPuncher = "Character_BusinessWoman";
constexpr std::string_view kGrappler = "Character_MercenaryMale_01";

class EnemyAttacks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The difficulty is chosen before anything spawns; the punch damage test expects it to give a
    // multiplier above 1.
    GameConstants::LevelType = ELevelType::INSANE;
    arena.SpawnHero({0, 0, 0});
    arena.Step(5);
  }
  // Keeps the enemy still and awake so a test can drive its attacks itself.
  EnemyAI* StillEnemy(std::string_view character, engine::Vector3 at) {
    EnemyAI* enemy = arena.SpawnStarted(character, at);
    enemy->enableAI = false;
    enemy->canPickUpWeapon = false;
    arena.Step();
    return enemy;
  }
  // weaponToSpawnOnDestroy names the template that a throw puts into the world, where the tests
  // look for it with "(Clone)" after its name. The animTrigger is the same name that the throwing
  // tests pass to ATTACK.
  std::shared_ptr<Weapon> Knife() {
    auto knife = std::make_shared<Weapon>();
    knife->weaponName = "Knife";
    knife->isThrowWeapon = true;
    knife->timesToUse = 3;
    knife->weaponToSpawnOnDestroy = "ProjectileKnifeAI";
    knife->damageObject.animTrigger = "ThrowKnife";
    return knife;
  }
  // Objects waiting for destruction are skipped, so one counts as gone before the world has
  // removed it.
  engine::GameObject* Find(const std::string& name) {
    for (engine::GameObject* o : arena.world().Objects())
      if (o->name == name && !o->destroyPending()) return o;
    return nullptr;
  }
  EnemyArena arena;
};

TEST_F(EnemyAttacks, AChainStepHitsTheHeroWithItsOwnRecordAndTheDifficultysPunchDamage) {
  EnemyAI* enemy = arena.SpawnStarted(kPuncher, {-1.0f, 0, 0});
  // The hit that lands has to take 25 from this score, leaving 35.
  arena.level().score = 60;
  const int full = arena.HeroHp();
  int first = full;
  std::string triggered;
  for (int i = 0; i < 200 && first == full; ++i) {
    arena.Step();
    // Only the first recorded attack is kept, since lastAttack may change before a blow lands.
    if (triggered.empty() && enemy->lastAttack) triggered = enemy->lastAttack->animTrigger;
    first = arena.HeroHp();
  }
  // If 200 steps pass without damage, first still equals full and the test stops here.
  ASSERT_LT(first, full);
  EXPECT_EQ(triggered, "Punch1");
  EXPECT_GT(GameConstants::curPunchMultiplier.Get(), 1);
  EXPECT_EQ(full - first, enemy->punchDamage * GameConstants::curPunchMultiplier.Get());
  EXPECT_EQ(arena.level().score, 35);
  EXPECT_TRUE(enemy->addedScoreToCounter);
}

TEST_F(EnemyAttacks, AttacksFollowTheChainAndWrapAtItsEnd) {
  EnemyAI* enemy = StillEnemy(kPuncher, {-1.0f, 0, 0});
  enemy->canKick = false;
  std::vector<std::string> steps;
  for (int i = 0; i < 4; ++i) {
    enemy->enemyState = UNITSTATE::IDLE;
    enemy->ATTACK(false, "");
    ASSERT_TRUE(enemy->lastAttack);
    steps.push_back(enemy->lastAttack->animTrigger);
    arena.StepSeconds(1.0);
    // A blow may have changed the hero's state during that second, and an enemy does not attack a
    // hero who is knocked down, so he is reset before the next round.
    arena.hero().GetComponent<UnitState>()->currentState = UNITSTATE::IDLE;
  }
  // The loop above records four attacks and steps[n] is read below, so the chain may hold at most
  // three records. With n = 2, steps[2] must be the first record again. A longer chain needs more
  // rounds in the loop.
  const size_t n = enemy->AttackList.size();
  ASSERT_GE(n, 2u);
  EXPECT_EQ(steps[0], enemy->AttackList[0].animTrigger);
  EXPECT_EQ(steps[1], enemy->AttackList[1].animTrigger);
  EXPECT_EQ(steps[n], enemy->AttackList[0].animTrigger);
}

TEST_F(EnemyAttacks, NoAttackStartsFromAHitReactionOrAtAKnockedDownHero) {
  EnemyAI* enemy = StillEnemy(kPuncher, {-1.0f, 0, 0});
  enemy->enemyState = UNITSTATE::HIT;
  enemy->ATTACK(false, "");
  EXPECT_EQ(enemy->enemyState, UNITSTATE::HIT);
  // DEFEND does not itself prevent an attack: the same enemy stays in DEFEND while the hero is
  // down and attacks as soon as he is IDLE.
  enemy->enemyState = UNITSTATE::DEFEND;
  arena.hero().GetComponent<UnitState>()->currentState = UNITSTATE::KNOCKDOWN;
  enemy->ATTACK(false, "");
  EXPECT_EQ(enemy->enemyState, UNITSTATE::DEFEND);
  arena.hero().GetComponent<UnitState>()->currentState = UNITSTATE::IDLE;
  enemy->ATTACK(false, "");
  EXPECT_EQ(enemy->enemyState, UNITSTATE::ATTACK);
  EXPECT_FALSE(enemy->canWalk);
  EXPECT_TRUE(enemy->IsInvoking("EnableWalk"));
}

TEST_F(EnemyAttacks, AGrabPutsTheHeroInFrontFacingTheEnemyAndLetsGoAfterASecond) {
  EnemyAI* enemy = StillEnemy(kGrappler, {-1.5f, 0, 0});
  enemy->canGrab = true;
  enemy->currentDirection = 1;
  enemy->ATTACK(false, "");
  const engine::Vector3 hero = arena.hero().transform().position();
  // The enemy is at x = -1.5 facing larger x, so the hero ends up one unit in front of it and half
  // a unit aside in depth.
  EXPECT_NEAR(hero.x, -0.5f, 1e-4);
  EXPECT_NEAR(hero.z, 0.5f, 1e-4);
  EXPECT_EQ(arena.combat().currentDirection, DIRECTION::Right);
  EXPECT_FALSE(enemy->animator->animator->GetBool("Punch1"));
  EXPECT_FALSE(enemy->animator->animator->GetBool("Kick1"));
  EXPECT_TRUE(enemy->IsInvoking("LeavePlayerGrab"));
  // This runs just past the grab's one second, after which the pending LeavePlayerGrab call has
  // fired.
  arena.StepSeconds(1.05);
  EXPECT_FALSE(enemy->IsInvoking("LeavePlayerGrab"));
}

TEST_F(EnemyAttacks, AHeroGrabPinsTheEnemyUntilItIsLetGo) {
  EnemyAI* enemy = StillEnemy(kPuncher, {-1.0f, 0, 0});
  ASSERT_TRUE(enemy->Grabbed());
  EXPECT_EQ(enemy->enemyState, UNITSTATE::GRABBED);
  enemy->enableAI = true;
  // Moving the enemy away by hand shows that the hold is renewed: one step with the AI on brings
  // it back to x = -1.
  enemy->transform().SetPosition({-3, 0, 0});
  arena.Step();
  EXPECT_NEAR(enemy->transform().position().x, -1.0f, 1e-3);
  enemy->LeaveGrab();
  EXPECT_FALSE(enemy->grabbed);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyAttacks, AnEnemyPicksUpANearbyWeaponAndHoldsItInHand) {
  EnemyAI* enemy = StillEnemy(kPuncher, {-4, 0, 0});
  enemy->canPickUpWeapon = true;
  engine::GameObject* lying = engine::GameObject::Create("PickupKnife");
  lying->transform().SetPosition({-4, 0, 0.5f});
  lying->AddComponent<WeaponPickup>()->weapon = Knife();
  // The AI is off, so the test asks for the pickup itself; the steps after it let the enemy take
  // the weapon and the lying object go away.
  enemy->PickupWeapon();
  arena.Step(2);
  ASSERT_TRUE(enemy->currentWeapon);
  EXPECT_EQ(enemy->currentWeapon->weaponName, "Knife");
  // The knife's own damage is replaced by the enemy's bulletDamage when it is taken up.
  EXPECT_EQ(enemy->currentWeapon->damageObject.damage, enemy->bulletDamage);
  EXPECT_EQ(enemy->weaponBone->transform().childCount(), 1);
  EXPECT_EQ(Find("PickupKnife"), nullptr);
  EXPECT_FLOAT_EQ(enemy->attackRangeDistance, 1.5f);
  arena.StepSeconds(0.3);
  EXPECT_TRUE(enemy->currentWeapon) << "the hand still holds the model";
}

struct ThrowCase {
  float depthGap;
  bool thrown;
};
class KnifeThrow : public EnemyAttacks, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(KnifeThrow, AKnifeIsThrownOnlyWithinTheDepthGap) {
  const ThrowCase c = GetParam();
  EnemyAI* enemy = StillEnemy(kPuncher, {-3, 0, c.depthGap});
  enemy->currentDirection = 1;
  enemy->equipWeapon(Knife());
  enemy->ATTACK(true, "ThrowKnife");
  arena.StepSeconds(0.6);
  engine::GameObject* knife = Find("ProjectileKnifeAI(Clone)");
  EXPECT_EQ(knife != nullptr, c.thrown);
  // A throw empties the hand even though the knife has three uses, while a refused throw leaves it
  // there.
  EXPECT_EQ(enemy->currentWeapon == nullptr, c.thrown);
  if (!knife) return;
  auto* projectile = knife->GetComponent<Projectile>();
  EXPECT_EQ(projectile->aiDamage, enemy->bulletDamage);
  // The thrower faces larger x with currentDirection 1, and the matching projectile direction is
  // DIRECTION::Left, not Right.
  EXPECT_EQ(projectile->direction, DIRECTION::Left);
  EXPECT_TRUE(projectile->isAIProjectile);
}

// The hero is at z = 0, so the enemy's z is the depth gap, and the two rows place the limit
// between 0.29 and 0.31.
INSTANTIATE_TEST_SUITE_P(DepthGaps, KnifeThrow,
                         ::testing::Values(ThrowCase{0.29f, true}, ThrowCase{0.31f, false}));

TEST_F(EnemyAttacks, AThrowNamedByTheHeldWeaponsOwnRecordStartsItsAnimationAfterLettingGo) {
  // The AI names the trigger from the weapon it holds, and the throw lets that weapon go.
  EnemyAI* enemy = StillEnemy(kPuncher, {-3, 0, 0});
  enemy->currentDirection = 1;
  // The knife is passed as a temporary, so the test keeps no pointer that would hold the weapon
  // alive once the enemy lets go of it.
  enemy->equipWeapon(Knife());
  enemy->ATTACK(true, enemy->currentWeapon->damageObject.animTrigger);
  EXPECT_EQ(enemy->currentWeapon, nullptr);
  EXPECT_TRUE(enemy->animator->animator->GetBool("ThrowKnife"));
  arena.StepSeconds(0.6);
  EXPECT_NE(Find("ProjectileKnifeAI(Clone)"), nullptr);
}

TEST_F(EnemyAttacks, AHitMakesAnArmedEnemyDropItsWeaponAndTakeTheHitATenthLater) {
  EnemyAI* enemy = StillEnemy(kPuncher, {-3, 0, 0});
  enemy->equipWeapon(Knife());
  auto* health = enemy->GetComponent<HealthSystem>();
  const int full = health->CurrentHp;
  DamageObject punch(10, &arena.hero());
  punch.DefenceOverride = true;
  // The blow first costs the weapon. Two steps, 0.04 s, later the hand is empty but the hit points
  // are still full, and the damage arrives in the 0.1 s after that.
  enemy->Hit(punch);
  arena.Step(2);
  EXPECT_FALSE(enemy->currentWeapon);
  EXPECT_EQ(health->CurrentHp, full);
  EXPECT_EQ(arena.t.log().Count("should drop weapon"), 1);
  arena.StepSeconds(0.1);
  EXPECT_EQ(health->CurrentHp, full - 10);
}

TEST_F(EnemyAttacks, ABareHandedHitOnTheHeroLeavesTheWeaponCountAlone) {
  EnemyAI* enemy = StillEnemy(kPuncher, {-1.0f, 0, 0});
  enemy->currentDirection = 1;
  enemy->timesToUseWeapon = 7;
  // CheckForHit is called without an ATTACK before it, so the attack it judges has to be set by
  // hand.
  enemy->lastAttack = enemy->AttackList.front();
  enemy->CheckForHit();
  EXPECT_EQ(enemy->timesToUseWeapon, 7);
  EXPECT_GE(enemy->hitCounter, 1);
}

}  // namespace
}  // namespace combat_test
