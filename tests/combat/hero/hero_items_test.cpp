/*
 * Drives the hero through a simulated arena and checks what it does with its hands: holding an
 * enemy, taking, swinging, throwing, dropping and wearing out weapons, and carrying crates. The
 * shared fixture spawns the hero and the inventory, and a test then places a motionless enemy or a
 * pick-up, mostly at negative x, which is the side the hero faces at the start. Input goes in
 * through button presses, and simulated time is advanced to just before and just after a deadline,
 * so a check pins the moment and not merely the outcome. The parameterised suites derive from the
 * same fixture and add a table of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemy_arena.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "content/templates/catalogue_content.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace combat_test {
namespace {

constexpr std::string_view kPuncher = "Character_BusinessWoman";
constexpr int kFacingHero = 1;  // an enemy on the hero's right (negative x) looking back at it

class HeroItems : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hero must exist before a test touches hero(), and the five steps let it run a little
    // before the first press.
    arena.SpawnHero({0, 0, 0});
    content::CreateInventory();
    arena.Step(5);
  }
  PlayerCombat& hero() { return arena.combat(); }
  // The engine animator beneath the unit's own animator wrapper, needed to read state names and
  // integer parameters.
  engine::Animator& controller() { return *hero().animator->animator; }
  UNITSTATE State() { return hero().state(); }
  // An enemy that stands still, does not defend and looks the given way.
  EnemyAI* StillEnemy(engine::Vector3 at, int facing = kFacingHero) {
    EnemyAI* enemy = arena.SpawnStarted(kPuncher, at);
    enemy->enableAI = false;
    enemy->canPickUpWeapon = false;
    enemy->defendChance = 0;
    enemy->currentDirection = facing;
    // One step with the settings in place, so a test that changes enemy fields afterwards is not
    // overtaken by it.
    arena.Step();
    return enemy;
  }
  // A fresh record of a pick-up template's weapon.
  std::shared_ptr<Weapon> WeaponOf(const char* pickUp) {
    // The record is shared, so the pointer copied here keeps it alive after its pick-up object is
    // destroyed. A new pick-up is made on each call, and the template must carry a WeaponPickup
    // because the component is used unchecked.
    engine::GameObject* made = engine::Templates::Instantiate(pickUp);
    auto weapon = made->GetComponent<WeaponPickup>()->weapon;
    engine::Destroy(made);
    return weapon;
  }
  // Matches the full name, so an instantiated template needs its "(Clone)" suffix. Objects already
  // marked for destruction can still be listed by the world and are passed over; with no match the
  // result is null.
  engine::GameObject* Find(const std::string& name) {
    for (engine::GameObject* o : arena.world().Objects())
      if (o->name == name && !o->destroyPending()) return o;
    return nullptr;
  }
  // Counts the models parented to the weapon bone, leaving out those marked for destruction, so
  // the count is right immediately after a swap without stepping the arena.
  int HandModels() {
    int n = 0;
    for (engine::Transform* child : hero().weaponBone->transform().children())
      if (!child->gameObject().destroyPending()) ++n;
    return n;
  }
  // True while at least one of the three ways out of a hold is still scheduled. They are looked up
  // by name, so these strings must match the ones the hero schedules with.
  bool ReleasePending() {
    return hero().IsInvoking("LeaveGrab") || hero().IsInvoking("LeaveGrabTimeOut") ||
           hero().IsInvoking("EnemyBreakGrab");
  }
  EnemyArena arena;
};

TEST_F(HeroItems, AGrabFromTheFrontHoldsTheEnemyBreaksAtTwoSecondsAndLetsGoThreeTenthsLater) {
  // The z offset of 0.3 gives the grab something to correct: the enemy must end up on the hero's z
  // and 1.3 to its side, not where it stood at 1.2.
  EnemyAI* enemy = StillEnemy({-1.2f, 0, 0.3f});
  arena.Press("Grab");
  ASSERT_EQ(hero().grabbedEnemy.Get(), &enemy->gameObject());
  const engine::Vector3 at = hero().transform().position();
  EXPECT_NEAR(enemy->transform().position().x, at.x - 1.3f, 1e-4);
  EXPECT_NEAR(enemy->transform().position().z, at.z, 1e-4);
  EXPECT_TRUE(enemy->grabbed);
  EXPECT_TRUE(hero().animator->GetAnimatorBool("Grab"));
  // LeaveGrabTimeOut marks a real hold. A failed attempt may schedule LeaveGrab as well, but
  // GrabMiss expects no time-out there.
  EXPECT_TRUE(hero().IsInvoking("LeaveGrabTimeOut"));
  EXPECT_TRUE(hero().IsInvoking("EnemyBreakGrab"));
  EXPECT_TRUE(hero().IsInvoking("LeaveGrab"));
  EXPECT_EQ(arena.t.log().Count("Enemy Grabbed"), 1);

  // The break is due at 2.0 s and the release at 2.3 s. At 2.1 s the break plays with the enemy
  // still held, and at 2.4 s it is free.
  arena.StepSeconds(2.1);
  EXPECT_EQ(controller().currentStateName(), "BreakGrab");
  EXPECT_TRUE(hero().grabbedEnemy) << "the break lets go 0.3 s after it starts";
  arena.StepSeconds(0.3);
  EXPECT_FALSE(hero().grabbedEnemy);
  // Letting go has to undo both sides: the enemy's flag and state, and the hero's handle, animator
  // flag and timers.
  EXPECT_FALSE(enemy->grabbed);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::IDLE);
  EXPECT_FALSE(hero().animator->GetAnimatorBool("Grab"));
  EXPECT_FALSE(ReleasePending());
}

// One failed grab. The text in what also becomes the test's name, so it must be unique and hold
// nothing but letters, digits and spaces.
struct MissCase {
  const char* what;
  int facing;
  bool grabbable;
  UNITSTATE enemyState;
  bool releaseLater;  // a release is still scheduled 0.3 s after the attempt
};
class GrabMiss : public HeroItems, public ::testing::WithParamInterface<MissCase> {};

TEST_P(GrabMiss, NothingIsHeld) {
  const MissCase c = GetParam();
  EnemyAI* enemy = StillEnemy({-1.2f, 0, 0}, c.facing);
  // Set after StillEnemy has stepped the arena, so no step of its own comes between these values
  // and the press.
  enemy->canBeGrabbed = c.grabbable;
  enemy->enemyState = c.enemyState;
  const engine::Vector3 before = enemy->transform().position();
  arena.Press("Grab");
  EXPECT_FALSE(hero().grabbedEnemy);
  EXPECT_FALSE(enemy->grabbed);
  // A successful grab would pull the enemy from 1.2 to 1.3 away, a hundred times this tolerance.
  EXPECT_NEAR(enemy->transform().position().x, before.x, 1e-3);
  EXPECT_EQ(hero().IsInvoking("LeaveGrab"), c.releaseLater);
  EXPECT_FALSE(hero().IsInvoking("LeaveGrabTimeOut"));
}

// An enemy looking away stops the attempt with no release scheduled. The other two face the hero,
// and there LeaveGrab is scheduled although nothing is held.
INSTANTIATE_TEST_SUITE_P(
    Attempts, GrabMiss,
    ::testing::Values(MissCase{"from behind", -kFacingHero, true, UNITSTATE::IDLE, false},
                      MissCase{"not grabbable", kFacingHero, false, UNITSTATE::IDLE, true},
                      MissCase{"lying on the ground", kFacingHero, true, UNITSTATE::KNOCKDOWNGROUNDED, true}),
    [](const auto& param) {
      // gtest rejects spaces in a parameter name, so "from behind" becomes "from_behind".
      std::string name = param.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(HeroItems, AGrabKickLetsTheHeldEnemyGoTwoTenthsOfASecondLater) {
  EnemyAI* enemy = StillEnemy({-1.2f, 0, 0});
  arena.Press("Grab");
  ASSERT_TRUE(hero().grabbedEnemy);
  // Keeps the two presses apart, so the punch arrives when the hold is already under way.
  arena.Step();
  arena.Press("Punch");
  EXPECT_EQ(State(), UNITSTATE::GRABKICK);
  // Brackets the release at 0.2 s: still held at 0.15 s, free at 0.25 s.
  arena.StepSeconds(0.15);
  EXPECT_TRUE(enemy->grabbed);
  arena.StepSeconds(0.1);
  EXPECT_FALSE(enemy->grabbed);
  EXPECT_FALSE(hero().grabbedEnemy);
}

TEST_F(HeroItems, LettingGoOfAnEnemyKilledInTheHoldLeavesItDead) {
  EnemyAI* enemy = StillEnemy({-1.2f, 0, 0});
  arena.Press("Grab");
  ASSERT_TRUE(hero().grabbedEnemy);
  enemy->GetComponent<HealthSystem>()->SubstractHealth(10000);
  ASSERT_TRUE(enemy->isDead);
  // Called directly instead of waiting for its timer. Release normally puts the enemy into IDLE,
  // which would bring a dead one back to its feet, so DEATH must survive it.
  hero().LeaveGrab();
  EXPECT_FALSE(hero().grabbedEnemy);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::DEATH);
}

TEST_F(HeroItems, AHitTakenDuringAGrabCancelsEveryPendingReleaseAndLetsGo) {
  EnemyAI* enemy = StillEnemy({-1.2f, 0, 0});
  arena.Press("Grab");
  ASSERT_TRUE(hero().grabbedEnemy);
  DamageObject blow(5, &enemy->gameObject());
  // No step follows the hit, so the release and the cancelling must happen inside Hit itself. A
  // timer left behind could end a later hold too early.
  hero().Hit(blow);
  EXPECT_FALSE(hero().grabbedEnemy);
  EXPECT_FALSE(enemy->grabbed);
  EXPECT_FALSE(ReleasePending());
}

TEST_F(HeroItems, TheHeroIsToldWhenItComesIntoAndOutOfAPickUpsReach) {
  engine::GameObject* knife = engine::Templates::Instantiate("PickupKnife01", {-0.6f, 0.2f, 0});
  arena.Step(3);
  EXPECT_EQ(hero().itemInRange.Get(), knife);
  // Moved well away without being destroyed, so the handle empties because the hero was told of
  // the exit and not because the object is gone.
  knife->transform().SetPosition({-3, 0.2f, 0});
  arena.Step(2);
  EXPECT_FALSE(hero().itemInRange);
}

TEST_F(HeroItems, FacingAPickUpTakesItAtTwoTenthsOfASecondAndIsReadyAtThreeTenths) {
  engine::Templates::Instantiate("PickupKnife01", {-0.6f, 0.2f, 0});
  arena.Step(3);
  arena.Press("Grab");
  EXPECT_EQ(State(), UNITSTATE::PICKUPITEM);
  // The knife is taken 0.2 s after the press and the hero is free at 0.3 s. The checks fall at
  // 0.15 s, 0.22 s and 0.32 s.
  arena.StepSeconds(0.15);
  EXPECT_FALSE(hero().currentWeapon);
  arena.StepSeconds(0.07);
  ASSERT_TRUE(hero().currentWeapon);
  EXPECT_EQ(hero().currentWeapon->weaponName, "Knife");
  EXPECT_EQ(Find("PickupKnife01(Clone)"), nullptr);
  EXPECT_EQ(State(), UNITSTATE::PICKUPITEM);
  arena.StepSeconds(0.1);
  EXPECT_EQ(State(), UNITSTATE::IDLE);
}

TEST_F(HeroItems, APickUpBehindTheHeroOrGoneBeforeItIsTakenArmsNothing) {
  engine::Templates::Instantiate("PickupKnife01", {0.6f, 0.2f, 0});
  arena.Step(3);
  // Reach does not depend on facing, so the refusal below comes from the knife lying behind the
  // hero.
  ASSERT_TRUE(hero().itemInRange);
  arena.Press("Grab");
  EXPECT_NE(State(), UNITSTATE::PICKUPITEM);
  EXPECT_FALSE(hero().IsInvoking("pickupItem"));

  hero().currentDirection = DIRECTION::Left;
  arena.Step();
  arena.Press("Grab");
  ASSERT_EQ(State(), UNITSTATE::PICKUPITEM);
  // Removed between the start of the pick-up and the taking at 0.2 s, so the delayed call finds an
  // empty handle and must arm nothing.
  engine::Destroy(hero().itemInRange.Get());
  arena.StepSeconds(0.4);
  EXPECT_FALSE(hero().currentWeapon);
  EXPECT_EQ(HandModels(), 0);
}

TEST_F(HeroItems, ArmingGivesTheRecordTheHeroAndItsDamageAndPutsOneModelInTheHand) {
  // An unusual value, so the damage found in the record can only have come from the hero.
  hero().weaponDamage = 17;
  auto knife = WeaponOf("PickupKnife01");
  hero().equipWeapon(knife);
  EXPECT_EQ(knife->damageObject.damage, 17);
  EXPECT_EQ(knife->damageObject.inflictor.Get(), &hero().gameObject());
  ASSERT_TRUE(knife->playerHandPrefab);
  EXPECT_EQ(knife->playerHandPrefab->transform().parent(), &hero().weaponBone->transform());
  EXPECT_EQ(knife->playerHandPrefab->name, "WeaponKnife01(Clone)");
  EXPECT_FALSE(hero().hasCrate);

  hero().equipWeapon(WeaponOf("PickupPan"));
  EXPECT_EQ(HandModels(), 1) << "a second weapon replaces the first";
  EXPECT_EQ(hero().currentWeapon->weaponName, "Pan");
}

TEST_F(HeroItems, ACarriedCrateIsForgottenOnceItsModelLeavesTheHand) {
  auto crate = WeaponOf("PickupCrate");
  hero().equipWeapon(crate);
  EXPECT_TRUE(hero().hasCrate);
  EXPECT_EQ(controller().GetInteger("HasCrate"), 1);
  // A step with the model still in the hand shows that stepping alone does not clear the flag; the
  // loss of the model does.
  arena.Step();
  EXPECT_TRUE(hero().hasCrate);
  engine::Destroy(crate->playerHandPrefab.Get());
  arena.Step();
  EXPECT_FALSE(hero().hasCrate);
  EXPECT_EQ(controller().GetInteger("HasCrate"), 0);
}

// One kind of wear with its uses before and after a single attack, and whether the weapon is gone
// once that attack ends.
struct WearCase {
  DEGENERATETYPE wear;
  int uses;
  int usesAfter;
  bool breaks;
};
class WeaponWear : public HeroItems, public ::testing::WithParamInterface<WearCase> {};

// An on-use weapon pays at the press: 2 becomes 1 and it stays, 1 becomes 0 and it breaks. An
// on-hit weapon keeps its count here, yet with 1 use left it still breaks after the attack, while
// with 2 it stays.
TEST_P(WeaponWear, AUseSpendsOnUseWeaponsAndTheLastUseBreaksAfterTheAttack) {
  const WearCase c = GetParam();
  auto pan = WeaponOf("PickupPan");
  pan->degenerateType = c.wear;
  pan->timesToUse = c.uses;
  hero().equipWeapon(pan);
  arena.Press("Punch");
  EXPECT_EQ(State(), UNITSTATE::USEWEAPON);
  EXPECT_EQ(hero().lastAttackInput, "WeaponAttack");
  EXPECT_EQ(pan->timesToUse, c.usesAfter);
  const float duration = pan->damageObject.duration;
  // Checks 0.05 s on either side of the attack's end, since breaking earlier would take the model
  // away in mid-swing.
  arena.StepSeconds(duration - 0.05f);
  EXPECT_EQ(hero().currentWeapon, pan);
  arena.StepSeconds(0.1);
  EXPECT_EQ(hero().currentWeapon == nullptr, c.breaks);
  EXPECT_EQ(HandModels(), c.breaks ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponWear,
                         ::testing::Values(WearCase{DEGENERATETYPE::DEGENERATEONUSE, 1, 0, true},
                                           WearCase{DEGENERATETYPE::DEGENERATEONUSE, 2, 1, false},
                                           WearCase{DEGENERATETYPE::DEGENERATEONHIT, 1, 1, true},
                                           WearCase{DEGENERATETYPE::DEGENERATEONHIT, 2, 2, false}));

struct DropCase {
  const char* pickUp;
  int uses;
  bool dropped;
};
class HitDrop : public HeroItems, public ::testing::WithParamInterface<DropCase> {};

// The weapon leaves the hand in each case, but one with 0 uses left comes back as no pick-up. The
// uses must travel with the drop, so a knife dropped with 3 is found with 3.
TEST_P(HitDrop, AHitDropsTheHeldWeaponAsItsPickUpPoppingUpWithItsUsesLeft) {
  const DropCase c = GetParam();
  auto held = WeaponOf(c.pickUp);
  held->timesToUse = c.uses;
  hero().equipWeapon(held);
  arena.Step();
  DamageObject blow(5, nullptr);
  hero().Hit(blow);
  arena.Step(2);
  EXPECT_FALSE(hero().currentWeapon);
  EXPECT_FALSE(hero().hasCrate);
  EXPECT_EQ(HandModels(), 0);
  // The pick-up that WeaponOf made was destroyed, so a match here is the one the hit dropped.
  engine::GameObject* dropped = Find(std::string(c.pickUp) + "(Clone)");
  ASSERT_EQ(dropped != nullptr, c.dropped);
  if (!dropped) return;
  EXPECT_EQ(dropped->GetComponent<WeaponPickup>()->weapon->timesToUse, c.uses);
  EXPECT_NEAR(dropped->transform().position().x, hero().transform().position().x, 0.1f);
  // Two steps of gravity have already slowed it, so it must have left the hand faster than this.
  EXPECT_GT(dropped->GetComponent<engine::Rigidbody>()->velocity().y, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Held, HitDrop,
                         ::testing::Values(DropCase{"PickupKnife01", 3, true},
                                           DropCase{"PickupCrate", 1, true},
                                           DropCase{"PickupKnife01", 0, false}));

TEST_F(HeroItems, APickUpHandsItsWeaponOutOnce) {
  EnemyAI* enemy = StillEnemy({-3, 0, 0});
  engine::GameObject* knife = engine::Templates::Instantiate("PickupKnife01", {-3, 0.2f, 0});
  auto* pickup = knife->GetComponent<WeaponPickup>();
  // Both calls come without a step between them, so the pick-up itself has to remember that it was
  // taken. The direct call arms the enemy even though StillEnemy turned its own picking up off.
  pickup->OnPickupByAI(&enemy->gameObject());
  pickup->OnPickup(&hero().gameObject());
  EXPECT_TRUE(enemy->currentWeapon);
  EXPECT_FALSE(hero().currentWeapon);
}

struct ThrowCase {
  bool withPunches;
};
class WeaponThrow : public HeroItems, public ::testing::WithParamInterface<ThrowCase> {};

// A thrown weapon takes the damage of the first punch in the chain; with an empty chain it falls
// back to weaponDamage, here 23.
TEST_P(WeaponThrow, GrabThrowsTheHeldWeaponsProjectileWithTheFirstPunchsDamage) {
  hero().weaponDamage = 23;
  if (!GetParam().withPunches) hero().PunchCombo.clear();
  // Worked out after the chain may have been cleared, because front() on an empty chain is
  // undefined.
  const int expected = GetParam().withPunches ? hero().PunchCombo.front().damage : 23;
  hero().equipWeapon(WeaponOf("PickupKnife01"));
  arena.Press("Grab");
  engine::GameObject* thrown = Find("ProjectileKnife(Clone)");
  ASSERT_NE(thrown, nullptr);
  ASSERT_TRUE(thrown->GetComponent<Projectile>()->damage);
  EXPECT_EQ(thrown->GetComponent<Projectile>()->damage->damage, expected);
  EXPECT_FALSE(hero().currentWeapon);
  EXPECT_EQ(HandModels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chains, WeaponThrow, ::testing::Values(ThrowCase{true}, ThrowCase{false}));

TEST_F(HeroItems, AGunsLastRoundLeavesAsAProjectileAndTheGunBreaks) {
  // The test keeps its own reference, so the duration can still be read below after the hero has
  // lost the gun.
  auto gun = WeaponOf("PickupGun");
  gun->timesToUse = 1;
  hero().equipWeapon(gun);
  arena.Press("Punch");
  arena.StepSeconds(0.2);
  EXPECT_NE(Find("ProjectileGun(Clone)"), nullptr);
  arena.StepSeconds(gun->damageObject.duration);
  EXPECT_FALSE(hero().currentWeapon);
  EXPECT_EQ(HandModels(), 0);
}

// Unlike a thrown knife, the crate carries weaponDamage although the punch chain is filled, and it
// leaves the hand during the attack instead of at the press.
TEST_F(HeroItems, GrabThrowsACarriedCrateWithTheHerosWeaponDamage) {
  hero().weaponDamage = 21;
  hero().equipWeapon(WeaponOf("PickupCrate"));
  arena.Press("Grab");
  EXPECT_EQ(State(), UNITSTATE::USEWEAPON);
  arena.StepSeconds(0.35);
  engine::GameObject* thrown = Find("ProjectileCrate(Clone)");
  ASSERT_NE(thrown, nullptr);
  ASSERT_TRUE(thrown->GetComponent<Projectile>()->damage);
  EXPECT_EQ(thrown->GetComponent<Projectile>()->damage->damage, 21);
  EXPECT_FALSE(hero().hasCrate);
  EXPECT_FALSE(hero().currentWeapon);
  EXPECT_EQ(HandModels(), 0);
}

TEST_F(HeroItems, SmashingACrateBlocksWalkingForASecondBreaksItAtAThirdAndLeavesTheChainsAlone) {
  const float punchDuration = hero().PunchCombo.front().duration;
  // A real punch comes first, so the last attack stems from the chain before the smash gives it a
  // duration of 0.5. The checks at the end show that this did not write through into either copy
  // of the chain.
  arena.Press("Punch");
  arena.StepSeconds(1.5);
  auto crate = WeaponOf("PickupCrateSmash");
  hero().equipWeapon(crate);
  // Good only until the crate breaks, so it is read straight after the press.
  engine::GameObject* model = crate->playerHandPrefab.Get();
  arena.Press("Punch");
  EXPECT_EQ(model->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>()->currentStateName(),
            "smashCrate");
  EXPECT_FALSE(hero().playerReadyToWalk);
  ASSERT_TRUE(hero().lastAttack);
  EXPECT_FLOAT_EQ(hero().lastAttack->duration, 0.5f);
  // The crate breaks between 0.3 s and 0.4 s. Walking stays blocked at 0.9 s and is allowed again
  // by 1.1 s.
  arena.StepSeconds(0.3);
  EXPECT_TRUE(hero().hasCrate);
  arena.StepSeconds(0.1);
  EXPECT_FALSE(hero().hasCrate);
  EXPECT_FALSE(hero().currentWeapon);
  EXPECT_EQ(HandModels(), 0);
  EXPECT_NE(Find("DestroyedCrate(Clone)"), nullptr);
  arena.StepSeconds(0.5);
  EXPECT_FALSE(hero().playerReadyToWalk);
  arena.StepSeconds(0.2);
  EXPECT_TRUE(hero().playerReadyToWalk);
  EXPECT_FLOAT_EQ(hero().PunchCombo.front().duration, punchDuration);
  EXPECT_FLOAT_EQ(hero().PunchComboSet.front().combo.front().duration, punchDuration);
}

TEST_F(HeroItems, TheLevelsKnifeArmsTheHeroAndAPunchSwingsItIntoTheEnemyInFront) {
  EnemyAI* enemy = StillEnemy({-1.0f, 0, 0});
  engine::Templates::Instantiate("PickupKnife01", {-0.5f, 0.3f, 0});
  arena.StepSeconds(0.3);
  // Knife and enemy are both in front of the hero, and this press is expected to take the knife.
  arena.Press("Grab");
  arena.StepSeconds(0.4);
  ASSERT_TRUE(hero().currentWeapon);
  ASSERT_EQ(HandModels(), 1);
  auto* health = enemy->GetComponent<HealthSystem>();
  const int before = health->CurrentHp;
  arena.Press("Punch");
  arena.Step();
  EXPECT_EQ(controller().currentStateName(), "SwingWeapon");
  arena.StepSeconds(0.4);
  // An exact difference, so the swing must hit once and not on several steps of its arc.
  EXPECT_EQ(health->CurrentHp, before - hero().weaponDamage);
}

}  // namespace
}  // namespace combat_test
