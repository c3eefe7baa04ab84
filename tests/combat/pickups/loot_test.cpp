/*
 * Plays coins, coin bundles, gems and lives through a real first level, from leaving the pool or
 * template to being credited and cleared away. Pooled loot is switched off and returned instead of
 * destroyed, so tests look at both activity and pool size. Credits go to the level's tally, while
 * the saved gem total must stay untouched by a pick-up. Several tests collect the same item by
 * more than one route, such as touch, direct call, timer and win, to show that it pays once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "combat/pickups/coin_from_enemy.h"
#include "combat/pickups/collectable_coin.h"
#include "combat/pickups/pickups_level.h"
#include "combat/units/health_system.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/render/drawable.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/hub/ui_object_pooler.h"

namespace pickups_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Counts the pooled objects in use. Empty handles are skipped, and a waiting object is inactive
// and so not counted.
int Active(const ObjectPool::Pool& objects) {
  int count = 0;
  for (const auto& o : objects)
    if (o && o->activeInHierarchy()) ++count;
  return count;
}

TEST_F(PickupsLevelTest, ALevelBuiltByTheGameHasItsPoolFilledWithRealLoot) {
  ASSERT_TRUE(ObjectPool::instance);
  EXPECT_EQ(pool().objPool.size(), 8u);
  EXPECT_EQ(pool().enemyCoinPool.size(), 5u);
  EXPECT_EQ(pool().objPoolHitEffect.size(), 2u);
  EXPECT_EQ(pool().destroyedCratePool.size(), 4u);
  for (const auto& coin : pool().objPool) {
    ASSERT_NE(coin->GetComponent<CollectableCoin>(), nullptr);
    EXPECT_FALSE(coin->activeSelf());
    // Passing true includes inactive objects, which is needed because a coin waiting in the pool
    // is switched off.
    EXPECT_FALSE(coin->GetComponentsInChildren<engine::Drawable>(true).empty()) << "a coin can be seen";
  }
  EXPECT_NE(pool().enemyCoinPool[0]->GetComponent<CoinFromEnemy>(), nullptr);
}

TEST_F(PickupsLevelTest, AKillLeavesACoinBundleShowingItsCountWhichThenGoesBackToThePool) {
  GameObject* enemy = FirstWave()[0].Get();
  ASSERT_NE(enemy, nullptr);
  const int before = level().coinsCollected;
  // Taken before the blow, as the bundle is placed relative to where the enemy stood.
  const Vector3 at = enemy->transform().position();
  Kill(*enemy, hero);
  ASSERT_EQ(Active(pool().enemyCoinPool), 1);
  GameObject* bundle = nullptr;
  for (const auto& b : pool().enemyCoinPool)
    if (b->activeInHierarchy()) bundle = b.Get();
  const auto* label = bundle->GetComponent<CoinFromEnemy>();
  EXPECT_GT(label->count, 0);
  EXPECT_EQ(level().coinsCollected, before + label->count) << "the kill's coins are the player's";
  EXPECT_NEAR(bundle->transform().position().y, at.y + 2.5f, 0.01f);
  // The label's text is checked after the bundle has had two steps to run.
  t.Step(2);
  const engine::UiText* text = label->textMesh.Get();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isActiveAndEnabled());
  EXPECT_EQ(text->text(), "x " + std::to_string(label->count));
  t.StepSeconds(1.1);
  EXPECT_EQ(Active(pool().enemyCoinPool), 0) << "gone after a second";
}

TEST_F(PickupsLevelTest, ACoinLandsIsCollectedOnceByTheHerosTouchAndGoesBackToThePool) {
  GameObject* coin = pool().InstantiateCoinFromPool();
  coin->transform().SetPosition({-1, 0.3f, 2});
  auto* pickUp = coin->GetComponent<CollectableCoin>();
  // At 0.2 s the coin is still in its burst and cannot be collected; by 1.0 s it has come down and
  // can.
  t.StepSeconds(0.2);
  EXPECT_GT(coin->transform().position().y, 0.4f) << "it bursts up";
  EXPECT_FALSE(pickUp->readyToCollect);
  t.StepSeconds(0.8);
  EXPECT_TRUE(pickUp->readyToCollect) << "landed";
  EXPECT_LT(coin->transform().position().y, 0.3f);
  const int before = level().coinsCollected;
  // The hero is moved onto the coin, so the credit comes through real contact and not through a
  // direct call.
  hero->transform().SetPosition(coin->transform().position() - Vector3{0, 0.2f, 0});
  t.Step(3);
  EXPECT_EQ(level().coinsCollected, before + 1);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(pool().objPool.size(), 8u) << "it went back to its pool";
  const auto& icons = UIManager::instance->GameUI()->objectPooler->GetAllPooledObjects(0);
  EXPECT_TRUE(std::any_of(icons.begin(), icons.end(), [](const auto& icon) { return icon->activeSelf(); }))
      << "a coin icon flies to the HUD's counter";
  // Runs past the 5 s auto-collect, which must not fire for a coin that has already been credited.
  t.StepSeconds(5);
  EXPECT_EQ(level().coinsCollected, before + 1) << "no second credit from the auto-collect";
}

TEST_F(PickupsLevelTest, AnUntouchedCoinIsCollectedAfterFiveSecondsButOneCollectedTooEarlyIsNot) {
  GameObject* lying = pool().InstantiateCoinFromPool();
  lying->transform().SetPosition({-1, 0.3f, 2});
  GameObject* early = pool().InstantiateCoinFromPool();
  early->transform().SetPosition({-1, 0.3f, -2});
  // A coin that has just left the pool is not ready, so this call leaves it lying. It does call
  // off the coin's timer, and so the coin is still active at the end.
  early->GetComponent<CollectableCoin>()->Collect();
  const int before = level().coinsCollected;
  // Brackets the auto-collect at 5 s: nothing at 4.8 s, one coin at 5.1 s.
  t.StepSeconds(4.8);
  EXPECT_EQ(level().coinsCollected, before);
  t.StepSeconds(0.3);
  EXPECT_EQ(level().coinsCollected, before + 1) << "only the one left alone";
  EXPECT_FALSE(lying->activeSelf());
  EXPECT_TRUE(early->activeSelf()) << "its auto-collect was called off";
}

TEST_F(PickupsLevelTest, TheWinCreditsEveryCoinAndGemStillLyingAboutReadyOrNot) {
  // No step runs between placing the items and winning, so neither has become ready, and the win
  // must collect them regardless.
  pool().InstantiateCoinFromPool()->transform().SetPosition({-1, 0.3f, 2});
  engine::Templates::Instantiate("Gem", {-1, 0.3f, -2});
  const int coins = level().coinsCollected, savedGems = GameConstants::gems.Get();
  level().WinLevel();
  EXPECT_EQ(level().coinsCollected, coins + 1);
  EXPECT_EQ(level().gemsCollected, 1);
  EXPECT_EQ(GameConstants::gems.Get(), savedGems) << "the win screen credits the tally, once";
}

TEST_F(PickupsLevelTest, ALifeOrAGemIsCollectedOnlyOnce) {
  auto* health = hero->GetComponent<HealthSystem>();
  // Half health leaves room for the 10 points a life gives, so a second credit would show instead
  // of being hidden by the maximum.
  health->CurrentHp = health->MaxHp / 2;
  GameObject* life = engine::Templates::Instantiate("Life", hero->transform().position() + Vector3{0, 1, 0});
  GameObject* gem = engine::Templates::Instantiate("Gem", {-1, 0.3f, -2});
  const int savedGems = GameConstants::gems.Get();
  // Long enough for the life to fall onto the hero and for the gem to become ready.
  t.StepSeconds(1.2);
  EXPECT_EQ(health->CurrentHp, health->MaxHp / 2 + 10) << "the life fell on the hero";
  // The touch has already collected this life. Its object lingers for a moment before it is
  // cleared away, so these repeated calls must come before the 0.6 s wait below.
  life->GetComponent<CollectableCoin>()->Collect();
  auto* gemPickUp = gem->GetComponent<CollectableCoin>();
  // The first call collects the gem; the second and CollectAll must find it spent.
  gemPickUp->Collect();
  gemPickUp->Collect();
  CollectableCoin::CollectAll();
  EXPECT_EQ(health->CurrentHp, health->MaxHp / 2 + 10);
  EXPECT_EQ(level().gemsCollected, 1);
  EXPECT_EQ(GameConstants::gems.Get(), savedGems);
  t.StepSeconds(0.6);
  EXPECT_EQ(Seen("Life"), 0);
  EXPECT_EQ(Seen("Gem"), 0);
}

TEST_F(PickupsLevelTest, ALifeDoesNotRaiseADeadHero) {
  auto* health = hero->GetComponent<HealthSystem>();
  health->SubstractHealth(health->CurrentHp);
  t.Step();
  engine::Templates::Instantiate("Life", hero->transform().position() + Vector3{0, 1, 0});
  // Longer than the 1.2 s in which a life reaches a living hero, so the unchanged zero is not just
  // a fall cut short.
  t.StepSeconds(1.5);
  EXPECT_EQ(health->CurrentHp, 0);
}

}  // namespace
}  // namespace pickups_test
