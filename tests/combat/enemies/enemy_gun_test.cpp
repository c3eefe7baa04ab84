#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_pickup.h"
#include "content/scenes/shipped_level_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/templates.h"

namespace {

using engine::Vector3;

constexpr std::string_view kMercenary = "Character_MercenaryMale_01";

// Chapter 2's eighth level as the game builds it, its first wave out. Its mercenary picks up a gun
// lying at its feet; every other enemy of the wave is sent out of the way.
class EnemyGunTest : public content_testing::ShippedLevelTest {
 protected:
  void SetUp() override {
    Enter("Level_2_8");
    hero = Hero();
    ASSERT_NE(hero, nullptr);
    for (const auto& handle : *EnemyManager::enemyList) {
      engine::GameObject* o = handle.Get();
      auto* enemy = o && o->activeInHierarchy() ? o->GetComponent<EnemyAI>() : nullptr;
      if (!enemy) continue;
      if (!gunman && o->name.find(kMercenary) != std::string::npos) {
        gunman = enemy;
        continue;
      }
      enemy->enableAI = false;
      enemy->canPickUpWeapon = false;
      enemy->transform().SetPosition(enemy->transform().position() + Vector3{-40, 0, 0});
    }
    ASSERT_NE(gunman, nullptr) << "the level's first wave has its mercenary";
    gunman->enableAI = false;
    engine::Templates::Instantiate("PickupGun", gunman->transform().position() + Vector3{0, 0.5f, 0});
    for (int frame = 0; frame < 240 && !HoldsGun(); ++frame) t.Step();
    ASSERT_TRUE(HoldsGun()) << "the mercenary picked the gun up";
    gunman->enableAI = true;
  }
  bool HoldsGun() const { return gunman->currentWeapon && gunman->currentWeapon->weaponName == "Gun"; }
  // Puts the gunman `ahead` in front of the hero, on his lane.
  void StandInFront(float ahead) {
    const Vector3 at = hero->transform().position();
    gunman->transform().SetPosition({at.x + static_cast<float>(hero->currentDirection) * ahead, at.y, at.z});
  }
  int HeroHp() const { return hero->GetComponent<HealthSystem>()->CurrentHp; }

  PlayerCombat* hero = nullptr;
  EnemyAI* gunman = nullptr;
};

// Right beside the hero the gunman's shots hurt him and spend the gun's uses, until the gun is spent
// and done with: the fight does not stand still.
TEST_F(EnemyGunTest, AGunmanBesideTheHeroShootsHimUntilItsGunIsSpent) {
  const int uses = gunman->currentWeapon->timesToUse;
  StandInFront(1.2f);
  const int full = HeroHp();
  for (int frame = 0; frame < 600 && HeroHp() == full; ++frame) t.Step();
  EXPECT_LT(HeroHp(), full) << "a shot from beside the hero hurts him";
  ASSERT_TRUE(HoldsGun());
  EXPECT_LT(gunman->currentWeapon->timesToUse, uses) << "a shot that lands spends a use";
  hero->GetComponent<HealthSystem>()->invulnerable = true;
  for (int frame = 0; frame < 60 * 40 && HoldsGun(); ++frame) {
    if (frame % 60 == 0) StandInFront(1.2f);
    t.Step();
  }
  EXPECT_FALSE(HoldsGun()) << "the gun is spent within its uses";
}

// Knocked out of the gunman's hand after a shot that landed, the gun lies in the street with the uses
// it has left, not with the use that shot spent.
TEST_F(EnemyGunTest, AGunKnockedOutOfTheGunmansHandKeepsOnlyTheUsesItHasLeft) {
  StandInFront(1.2f);
  const int full = HeroHp();
  for (int frame = 0; frame < 600 && HeroHp() == full; ++frame) t.Step();
  ASSERT_LT(HeroHp(), full);
  ASSERT_TRUE(HoldsGun());
  const int left = gunman->currentWeapon->timesToUse;
  DamageObject blow(1, &hero->gameObject());
  gunman->Hit(blow);
  const WeaponPickup* dropped = nullptr;
  for (int frame = 0; frame < 20 && !dropped; ++frame) {
    t.Step();
    for (engine::GameObject* o : t.world().Objects())
      if (auto* pickup = o->GetComponent<WeaponPickup>(); pickup && !pickup->picked && pickup->weapon &&
                                                           pickup->weapon->weaponName == "Gun")
        dropped = pickup;
  }
  ASSERT_NE(dropped, nullptr) << "the blow knocked the gun out of the hand";
  EXPECT_EQ(dropped->weapon->timesToUse, left);
}

}  // namespace
