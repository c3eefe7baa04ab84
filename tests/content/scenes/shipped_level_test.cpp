/*
 * Plays fights in the shipped scenes and checks what the upgrades, blows, blocks, weapons and
 * waves do there. A test enters a level, takes the hero and an enemy from the fixture, and quiets
 * the enemy wherever its own choices could change the outcome. It then acts through direct calls,
 * scripted input or touch events, and steps the world until the effect can be read. Tests that run
 * several cases enter the level again for each one and fetch the hero and enemy anew, so no case
 * inherits another's wounds or weapons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "combat/controls/input_manager.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_state.h"
#include "content/scenes/shipped_level_fixture.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/store/settings.h"

namespace content_testing {
namespace {

TEST_F(ShippedLevelTest, TheSavedUpgradeLevelsAreTheHerosHitPointsAndDamageInALevel) {
  struct Case {
    int health, punch, kick, weapon;
    int hp, punchDamage, kickDamage, weaponDamage;
  };
  // Mark's tables: health 100 120 150 190 ..., punch and kick 12 14 17 21 ..., weapon 15 18 22 ... 45.
  const Case cases[] = {{0, 0, 0, 0, 100, 12, 12, 15}, {3, 2, 1, 2, 190, 17, 14, 22}, {5, 5, 5, 5, 300, 32, 32, 45}};
  // A level counts from zero into its table: in the second case health level 3 is the fourth
  // entry, 190, punch level 2 the third, 17, and kick level 1 the second, 14. That case alone
  // gives punch and kick different levels, so only it can tell the two apart.
  for (const Case& c : cases) {
    // The levels are saved before Enter, so that the hero of the newly loaded scene starts with
    // them.
    engine::Settings().SetInt("MarkhealthLevel", c.health);
    engine::Settings().SetInt("MarkpunchLevel", c.punch);
    engine::Settings().SetInt("MarkkickLevel", c.kick);
    engine::Settings().SetInt("MarkweaponLevel", c.weapon);
    Enter("Level_1_1");
    PlayerCombat* hero = Hero();
    ASSERT_NE(hero, nullptr);
    const HealthSystem* health = hero->GetComponent<HealthSystem>();
    EXPECT_EQ(health->MaxHp, c.hp) << "health level " << c.health;
    EXPECT_EQ(health->CurrentHp, c.hp) << "health level " << c.health;
    for (const ComboSet& chain : hero->PunchComboSet)
      for (const DamageObject& step : chain.combo) EXPECT_EQ(step.damage, c.punchDamage);
    for (const ComboSet& chain : hero->KickComboSet)
      for (const DamageObject& step : chain.combo) EXPECT_EQ(step.damage, c.kickDamage);
    EXPECT_EQ(hero->GroundPunchData.damage, c.punchDamage);
    // The grab kick follows the punch level in spite of its name: 17 in the second case, not 14.
    EXPECT_EQ(hero->GrabKickData.damage, c.punchDamage);
    EXPECT_EQ(hero->GroundKickData.damage, c.kickDamage);
    EXPECT_EQ(hero->JumpKickData.damage, c.kickDamage);
    EXPECT_EQ(hero->weaponDamage, c.weaponDamage);
  }
}

TEST_F(ShippedLevelTest, TheListenerFollowsTheHeroThroughALevel) {
  Enter("Level_1_1");
  // Held by handle and tested again after the two seconds of play, which the hero might not
  // outlast.
  engine::Handle<PlayerCombat> hero = Hero();
  ASSERT_TRUE(hero);
  const float startX = hero->transform().position().x;
  input->SetAxis(input->framesSampled() + 1, "Horizontal", 1);
  t.StepSeconds(2);
  ASSERT_TRUE(hero);
  const engine::Vector3 at = hero->transform().position();
  // A Horizontal of 1 takes the hero towards smaller x, so walking on means ending more than 2
  // below the start.
  ASSERT_LT(at.x, startX - 2) << "the hero walked on";
  // The recording also holds earlier positions; the loop overwrites until the last call is left,
  // the one that matches where the hero stands now.
  std::optional<engine::Vector3> listener;
  for (const engine::AudioCall& call : audio.calls())
    if (call.method == "SetListenerPosition") listener = call.position;
  ASSERT_TRUE(listener);
  EXPECT_NEAR(listener->x, at.x, 0.2f);
  EXPECT_NEAR(listener->z, at.z, 0.2f);
}

// Down, or getting up from a fall; a plain hit reaction is neither.
bool KnockedDown(const EnemyAI& enemy) {
  const UNITSTATE s = enemy.enemyState;
  return s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::STANDUP;
}

TEST_F(ShippedLevelTest, AThrownCrateKnocksTheEnemyItStrikesDownAndAShotDoesNot) {
  struct Case {
    const char* projectile;
    bool knocksDown;
  };
  const Case cases[] = {{"ProjectileCrate", true}, {"ProjectileGun", false}};
  for (const Case& c : cases) {
    Enter("Level_1_1");
    PlayerCombat* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EnemyAI* enemy = StillEnemyAhead(*hero, 1.5f);
    ASSERT_NE(enemy, nullptr);
    const HealthSystem* health = enemy->GetComponent<HealthSystem>();
    const int full = health->CurrentHp;
    t.Step();
    hero->LaunchProjectile(c.projectile);
    bool knocked = false;
    // Stops at the first frame that shows a knockdown. The shot has to run through all 90 frames,
    // since only then does a false result mean that none came.
    for (int frame = 0; frame < 90 && !knocked; ++frame) {
      t.Step();
      knocked = KnockedDown(*enemy);
    }
    EXPECT_EQ(knocked, c.knocksDown) << c.projectile;
    // Lost health proves that the projectile struck, so a shot that merely missed can't pass as
    // one that doesn't knock down.
    EXPECT_LT(health->CurrentHp, full) << c.projectile << " struck";
  }
}

TEST_F(ShippedLevelTest, AKnifeThrowCutShortByABlowLeavesTheKnifeOnTheStreet) {
  Enter("Level_1_1");
  PlayerCombat* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EnemyAI* enemy = StillEnemyAhead(*hero, 3);
  ASSERT_NE(enemy, nullptr);
  enemy->EquipStartWeapon("PickupKnife01");
  ASSERT_TRUE(enemy->currentWeapon);
  enemy->ATTACK(true, "ThrowKnife");
  // The hand is empty as soon as the throw starts, while the projectile comes later. The blow 0.2
  // seconds in falls into that gap, when the knife is neither held nor flying and would be lost if
  // the interruption didn't drop it.
  ASSERT_FALSE(enemy->currentWeapon) << "the knife left the hand";
  t.StepSeconds(0.2);
  DamageObject punch(5, &hero->gameObject());
  enemy->Hit(punch);
  t.StepSeconds(1);
  EXPECT_NE(engine::GameObject::Find("PickupKnife01(Clone)"), nullptr) << "the knife fell where the thrower stood";
  EXPECT_EQ(engine::GameObject::Find("ProjectileKnifeAI(Clone)"), nullptr) << "and was not thrown as well";
}

TEST_F(ShippedLevelTest, EnemiesBlockWithTheirOwnChancesWhereTheLevelSetsNone) {
  Enter("Level_1_3");
  int enemies = 0;
  // Reads the enemies as the level made them; StillEnemyAhead would set the very chance under test
  // to 0. Handles whose object has gone are skipped, and the count below keeps an empty list from
  // passing.
  for (const auto& handle : *EnemyManager::enemyList)
    if (const EnemyAI* enemy = handle.Get() ? handle.Get()->GetComponent<EnemyAI>() : nullptr) {
      ++enemies;
      EXPECT_GT(enemy->defendChance, 0) << enemy->gameObject().name;
    }
  EXPECT_GT(enemies, 0);
}

TEST_F(ShippedLevelTest, AnEnemysBlockEndsWithItsAnimationUnlessABlowCutsItShort) {
  struct Case {
    bool struckDuringBlock;
    UNITSTATE after;
  };
  for (const Case c : {Case{false, UNITSTATE::IDLE}, Case{true, UNITSTATE::HIT}}) {
    Enter("Level_1_1");
    PlayerCombat* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EnemyAI* enemy = StillEnemyAhead(*hero, 2);
    ASSERT_NE(enemy, nullptr);
    enemy->SetEnabled(false);  // its decisions would make it ready every frame
    // Called directly, because the fixture has set the enemy's chance to block to 0.
    enemy->Defend();
    t.StepSeconds(0.1);
    ASSERT_EQ(enemy->enemyState, UNITSTATE::DEFEND);
    if (c.struckDuringBlock) {
      DamageObject punch(1, &hero->gameObject());
      // Lets the blow through the block; the case needs a hit that lands, not one that is parried.
      punch.DefenceOverride = true;
      enemy->Hit(punch);
    }
    // By now 0.7 seconds have passed since the block began: enough for it to run out, yet soon
    // enough to find a struck enemy still in its hit reaction.
    t.StepSeconds(0.6);
    EXPECT_EQ(enemy->enemyState, c.after) << (c.struckDuringBlock ? "struck" : "left alone");
  }
}

TEST_F(ShippedLevelTest, TheHealthEventNamesABossAsABoss) {
  Enter("Level_1_1");
  EnemyAI* enemy = FirstEnemy();
  ASSERT_NE(enemy, nullptr);
  std::vector<bool> told;
  // The event is static and the listener holds a reference to a local vector, so it must be
  // unsubscribed before the test returns. No assertion that could leave early stands between the
  // two calls.
  const auto listening = HealthSystem::onHealthChange.Subscribe(
      [&told](float, engine::GameObject*, bool isBoss) { told.push_back(isBoss); });
  // One enemy serves for both values, which shows that the flag is read at each loss of health and
  // not once at the start.
  for (const bool boss : {false, true}) {
    enemy->isBossAI = boss;
    enemy->GetComponent<HealthSystem>()->SubstractHealth(1);
  }
  HealthSystem::onHealthChange.Unsubscribe(listening);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// The hero's last punch of its chain, a slow hit, struck at an enemy standing in front of it.
class ShippedLevelBlowTest : public ShippedLevelTest {
 protected:
  void SetUp() override {
    Enter("Level_1_1");
    hero = Hero();
    ASSERT_NE(hero, nullptr);
    enemy = StillEnemyAhead(*hero, 0.8f);
    ASSERT_NE(enemy, nullptr);
    // Enough health to outlast repeated blows, so that no test here loses its target halfway.
    enemy->GetComponent<HealthSystem>()->MaxHp = enemy->GetComponent<HealthSystem>()->CurrentHp = 1000;
    t.Step();
  }
  // Runs the attack and its hit check back to back, without waiting for the animation to reach the
  // blow. A failed assertion in here leaves only this helper; the calling test carries on.
  void Strike() {
    const DamageObject last = hero->PunchComboSet.front().combo.back();
    ASSERT_TRUE(last.slowHit);
    hero->doAttack(last, UNITSTATE::PUNCH, "Punch");
    hero->CheckForHit();
  }
  PlayerCombat* hero = nullptr;
  EnemyAI* enemy = nullptr;
};

TEST_F(ShippedLevelBlowTest, ASlowHitPausesTheFightOnlyWhileWavesRemain) {
  Strike();
  EXPECT_LT(engine::Time::TimeScale(), 0.2f) << "a wave in play";
  t.StepSeconds(1);
  ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
  // Waves are indexed from zero, so an index equal to their number lies past the last one: with
  // three waves, 3 means that all are done.
  EnemyWaveSystem::ins->currentWave = static_cast<int>(EnemyWaveSystem::ins->EnemyWaves.size());
  Strike();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "every wave done";
}

TEST_F(ShippedLevelBlowTest, ACountedHitOnAJumpingEnemyEndsTheCheckAndTheNextCheckStillCounts) {
  const float rage = hero->rage;
  const int score = GameManager::instance->score;
  // Everything else about the blow stays as in the other tests, so the unchanged rage and score
  // come down to this flag.
  enemy->jumped = true;
  Strike();
  EXPECT_EQ(hero->rage, rage) << "not counted";
  EXPECT_EQ(GameManager::instance->score, score);
  EXPECT_TRUE(hero->canCountHit) << "the check ended before it was cleared";
}

TEST_F(ShippedLevelBlowTest, PunchesPressedInAFightFillTheRageAndFireTheBoost) {
  // Nobody strikes back: a blow taken empties the meter.
  for (const auto& handle : *EnemyManager::enemyList)
    if (auto* other = handle.Get() ? handle.Get()->GetComponent<EnemyAI>() : nullptr) other->enableAI = false;
  // The peak is kept because the last reading may come after the boost has fired, and what that
  // leaves in the meter is not at issue here.
  float most = 0;
  for (int press = 0; press < 80 && !hero->isRageOn; ++press) {
    InputManager::instance->OnTouchScreenInputEvent("Punch", BUTTONSTATE::PRESS);
    // One frame passes between press and release, so the button is down during an update.
    t.Step();
    InputManager::instance->OnTouchScreenInputEvent("Punch", BUTTONSTATE::RELEASE);
    t.StepSeconds(0.4);
    most = std::max(most, hero->rage);
  }
  EXPECT_GT(most, 10) << "counted hits fill the meter";
  EXPECT_TRUE(hero->isRageOn) << "a full meter fires the boost";
}

TEST_F(ShippedLevelTest, AnEnemysWeaponLaunchesItsProjectileWithItsDamageAndWear) {
  struct Case {
    const char* weapon;
    bool keptInHand;
  };
  for (const Case c : {Case{"Pistol", true}, Case{"Grenade", false}}) {
    Enter("Level_1_1");
    EnemyAI* enemy = FirstEnemy();
    ASSERT_NE(enemy, nullptr);
    auto weapon = std::make_shared<Weapon>();
    weapon->weaponName = c.weapon;
    weapon->weaponToSpawnOnDestroy = "ProjectileBulletAI";
    // Two uses, so that one shot leaves one. The grenade therefore leaves the hand because of its
    // kind and not because it is used up.
    weapon->timesToUse = 2;
    enemy->equipWeapon(weapon);
    const int damage = weapon->damageObject.damage;
    enemy->animator->SpawnProjectile("ProjectileBulletAI");
    engine::GameObject* shot = engine::GameObject::Find("ProjectileBulletAI(Clone)");
    ASSERT_NE(shot, nullptr) << c.weapon;
    const Projectile* projectile = shot->GetComponent<Projectile>();
    EXPECT_TRUE(projectile->isAIProjectile && projectile->ignoreEnemyLayer);
    EXPECT_EQ(projectile->aiDamage, damage);
    ASSERT_TRUE(projectile->damage);
    // The plain damage stays in aiDamage, while the damage object that strikes carries it times
    // the current weapon multiplier.
    EXPECT_EQ(projectile->damage->damage, damage * GameConstants::curWeaponMultiplier.Get());
    EXPECT_EQ(static_cast<int>(projectile->direction), enemy->currentDirection);
    EXPECT_EQ(weapon->timesToUse, 1) << "a shot spends a use";
    EXPECT_EQ(enemy->currentWeapon != nullptr, c.keptInHand) << c.weapon;
  }
}

}  // namespace
}  // namespace content_testing
