/*
 * Exercises the developer shortcuts: the panel's healing button, and the keys that kill, heal,
 * revive, boost, drop or hand out weapons. The fixture brings the hero to a known state, hurt and
 * armed, next to two passive enemies. Each key test then turns developerMode on, sends a key
 * through the scripted input and checks the effect. The last test leaves the mode off and expects
 * the same keys to change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemy_arena.h"
#include "combat/units/health_system.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "content/templates/catalogue_content.h"
#include "core/catalogue/inventory.h"
#include "core/developer/fps_counter.h"
#include "core/developer/hero_developer_keys.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/input/scripted_input.h"
#include "engine/scene/templates.h"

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
  // Written as a subtraction because integer halves need not add up: with a maximum of 101 the
  // hero loses 50 and keeps 51.
  EXPECT_EQ(health->CurrentHp, health->MaxHp - health->MaxHp / 2) << "outside a level nothing happens";
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  panel->AddHP();
  EXPECT_EQ(health->CurrentHp, health->MaxHp);
}

// The hero's developer keys in a fight against two enemies, the hero hurt and holding a knife.
class DeveloperKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.SpawnHero({0, 0, 0});
    // Past the half second after which the hero takes its saved upgrades (and full health).
    arena.Step(30);
    content::CreateInventory();
    first = arena.SpawnStarted("Character_Gangster", {-4, 0, 0});
    second = arena.SpawnStarted("Character_PunkGuy", {-6, 0, 1});
    // With their AI off the enemies cannot hurt the hero, so any later change in its health comes
    // from the key under test.
    first->enableAI = second->enableAI = false;
    hero().equipWeapon(WeaponOf("PickupKnife01"));
    // Must follow the 30 frames above, since taking the upgrades refills the health and would undo
    // the wound.
    health().SubstractHealth(health().MaxHp / 2);
    arena.Step();
  }
  PlayerCombat& hero() { return arena.combat(); }
  HealthSystem& health() { return *arena.hero().GetComponent<HealthSystem>(); }
  // Takes the weapon out of a temporary pick-up. The shared pointer keeps the weapon alive after
  // its pick-up is destroyed.
  std::shared_ptr<Weapon> WeaponOf(const char* pickUp) {
    engine::GameObject* made = engine::Templates::Instantiate(pickUp);
    auto weapon = made->GetComponent<WeaponPickup>()->weapon;
    engine::Destroy(made);
    return weapon;
  }
  // The key goes down on the current frame and up on the next, so both frames must run before the
  // effect is read. Otherwise the release would still be pending when the next key is sent.
  void PressKey(engine::Key key) {
    arena.script().Press(arena.frame(), key).Release(arena.frame() + 1, key);
    arena.Step(2);
  }
  bool Dead(EnemyAI* enemy) { return enemy->GetComponent<HealthSystem>()->isDead(); }

  combat_test::EnemyArena arena;
  EnemyAI* first = nullptr;
  EnemyAI* second = nullptr;
};

TEST_F(DeveloperKeys, AKillsEveryEnemySpeedsTheHeroUpAndTurnsGodModeOn) {
  hero().developerMode = true;
  PressKey(engine::Key::A);
  EXPECT_TRUE(Dead(first));
  EXPECT_TRUE(Dead(second));
  EXPECT_EQ(arena.movement().walkSpeed, 10);
  EXPECT_TRUE(hero().godModeOn);
}

TEST_F(DeveloperKeys, SHealsTheHeroAndRRevivesItHalfASecondLater) {
  hero().developerMode = true;
  PressKey(engine::Key::S);
  EXPECT_EQ(health().CurrentHp, health().MaxHp);
  // The S key has just filled the health, so the hero is hurt again to make the revival visible.
  health().SubstractHealth(health().MaxHp / 2);
  PressKey(engine::Key::R);
  EXPECT_TRUE(hero().isRevivingPlayer);
  // Only two frames have passed since the press, so the healing must still be waiting. The half
  // second that follows completes it.
  EXPECT_LT(health().CurrentHp, health().MaxHp);
  arena.StepSeconds(0.5);
  EXPECT_EQ(health().CurrentHp, health().MaxHp);
}

TEST_F(DeveloperKeys, BBoostsTheHero) {
  hero().developerMode = true;
  PressKey(engine::Key::B);
  EXPECT_TRUE(hero().isRageOn);
  EXPECT_EQ(hero().rage, GameConstants::numberOfHitsForBoost);
}

TEST_F(DeveloperKeys, DDropsTheHeldWeaponAsItsPickUp) {
  hero().developerMode = true;
  PressKey(engine::Key::D);
  EXPECT_FALSE(hero().currentWeapon);
  // The pick-up that supplied the knife was destroyed during setup, so the one counted here is the
  // dropped weapon.
  EXPECT_EQ(arena.Count("PickupKnife01(Clone)"), 1);
}

TEST_F(DeveloperKeys, FFiresTheTestGunWithTheFirstPunchesDamage) {
  hero().developerMode = true;
  PressKey(engine::Key::F);
  ASSERT_TRUE(hero().currentWeapon);
  EXPECT_EQ(hero().currentWeapon->weaponToSpawnOnDestroy, "ProjectileGun");
  EXPECT_EQ(hero().currentWeapon->damageObject.damage, hero().PunchCombo.front().damage);
  EXPECT_EQ(arena.Count("ProjectileGun(Clone)"), 1);
}

// The catalogue hands weapons out as their pick-ups; key W arms the hero with the third.
TEST_F(DeveloperKeys, TheListedWeaponsArePickUpsAndWArmsTheHeroWithTheThird) {
  const std::vector<std::string>& listed = Inventory::instance->allWeapons;
  // Guards the index used further down: the list must be longer than kDeveloperWeapon for that
  // entry to exist.
  ASSERT_GT(listed.size(), HeroDeveloperKeys::kDeveloperWeapon);
  for (const std::string& name : listed) {
    engine::GameObject* made = engine::Templates::Instantiate(name);
    ASSERT_NE(made, nullptr) << name;
    const auto* pickUp = made->GetComponent<WeaponPickup>();
    EXPECT_TRUE(pickUp && pickUp->weapon) << name;
    engine::Destroy(made);
  }
  // Lets the copies destroyed in the loop disappear first, because the last check counts clones of
  // the same pick-up by name.
  arena.Step();
  hero().developerMode = true;
  PressKey(engine::Key::W);
  ASSERT_TRUE(hero().currentWeapon);
  const std::string& third = listed[HeroDeveloperKeys::kDeveloperWeapon];
  // Ties the two names together: a pick-up is called "Pickup" followed by the weaponName of what
  // it holds.
  EXPECT_EQ("Pickup" + hero().currentWeapon->weaponName, third);
  EXPECT_EQ(arena.Count(third + "(Clone)"), 0) << "the pick-up copy is gone";
}

TEST_F(DeveloperKeys, DoNothingOutsideDeveloperMode) {
  const float walkSpeed = arena.movement().walkSpeed;
  const int hp = health().CurrentHp;
  const std::shared_ptr<Weapon> knife = hero().currentWeapon;
  for (engine::Key key : {engine::Key::A, engine::Key::S, engine::Key::R, engine::Key::B, engine::Key::D,
                          engine::Key::F, engine::Key::W})
    PressKey(key);
  // Waits longer than the half second a revival takes, so a delayed effect of the R key would be
  // noticed as well.
  arena.StepSeconds(0.6);
  EXPECT_FALSE(Dead(first));
  EXPECT_EQ(arena.movement().walkSpeed, walkSpeed);
  EXPECT_EQ(health().CurrentHp, hp);
  EXPECT_FALSE(hero().isRevivingPlayer);
  EXPECT_FALSE(hero().isRageOn);
  // Compares the pointers, so the hero must hold the very same knife and not an equal one handed
  // out again.
  EXPECT_EQ(hero().currentWeapon, knife);
  EXPECT_EQ(arena.Count("ProjectileGun(Clone)"), 0);
}

}  // namespace
