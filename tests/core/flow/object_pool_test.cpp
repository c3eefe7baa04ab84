/*
 * Exercises ObjectPool, which hands out inactive objects from several lists and grows a list when
 * all its objects are in use. An object counts as taken while it is active, and deactivating it is
 * what makes it available again. The fixture lets Start fill the lists before each test, so the
 * expected sizes count up from those starting amounts. ObjectPoolItem, the description of one
 * pooled template, is checked separately at the end.
 */
#include "core/flow/object_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "content/templates/catalogue_content.h"
#include "core/flow/game_manager.h"
#include "core/flow/object_pool_item.h"
#include "engine/scene/templates.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class ObjectPoolTest : public testing::Test {
 protected:
  ObjectPoolTest() {
    // The catalogue is registered before the template is instantiated, and the closing step runs
    // Start, so each test begins with filled pools.
    content::RegisterCatalogue(CatalogueDef{});
    level = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    pool = engine::Templates::Instantiate(content::kObjectPoolTemplate)->GetComponent<ObjectPool>();
    t.Step();
  }
  TestWorld t;
  GameManager* level;
  ObjectPool* pool;
};

// An empty pool gives false, so the bomb pool with its expected 0 objects passes the same check as
// the others. The handles must be live, as they are dereferenced without a test.
bool AnyActive(const ObjectPool::Pool& objects) {
  for (const auto& o : objects)
    if (o->activeSelf()) return true;
  return false;
}

TEST_F(ObjectPoolTest, StartFillsEachPoolWithInactiveObjects) {
  EXPECT_EQ(ObjectPool::instance.Get(), pool);
  const std::pair<const ObjectPool::Pool*, size_t> expected[] = {{&pool->objPool, 8},
                                                                 {&pool->enemyCoinPool, 5},
                                                                 {&pool->objPoolHitEffect, 2},
                                                                 {&pool->destroyedCratePool, 4},
                                                                 {&pool->suicideBombPool, 0}};
  for (const auto& [objects, count] : expected) {
    EXPECT_EQ(objects->size(), count);
    EXPECT_FALSE(AnyActive(*objects));
  }
  EXPECT_EQ(pool->objPool[0]->name, "Coin(Clone)");
}

TEST_F(ObjectPoolTest, TheNinthCoinInUseIsANewOneThatJoinsThePool) {
  std::vector<engine::GameObject*> taken;
  // Eight requests use up the prefilled coins; the ninth finds none free and appends one at index
  // 8, which is the number in the logged line.
  for (int i = 0; i < 9; ++i) taken.push_back(pool->InstantiateCoinFromPool());
  EXPECT_EQ(pool->objPool.size(), 9u);
  EXPECT_EQ(taken[8], pool->objPool[8].Get());
  EXPECT_TRUE(taken[8]->activeInHierarchy());
  // A set drops duplicates, so nine entries mean that no coin was handed out twice while in use.
  EXPECT_EQ(std::set<engine::GameObject*>(taken.begin(), taken.end()).size(), 9u);
  EXPECT_EQ(level->coinsSpawned, 9);
  EXPECT_TRUE(t.log().Contains("creating coin 8"));
}

TEST_F(ObjectPoolTest, AnObjectThatDeactivatedItselfIsTakenAgain) {
  engine::GameObject* first = pool->InstantiateHitEffectFromPool();
  engine::GameObject* second = pool->InstantiateHitEffectFromPool();
  first->SetActive(false);
  EXPECT_EQ(pool->InstantiateHitEffectFromPool(), first);
  // The first effect was taken again just above and the second was never released, so this request
  // has to grow the pool from 2 to 3.
  EXPECT_NE(pool->InstantiateHitEffectFromPool(), second);
  EXPECT_EQ(pool->objPoolHitEffect.size(), 3u);
}

TEST_F(ObjectPoolTest, TheSixthCoinBundleIsANewOne) {
  for (int i = 0; i < 5; ++i) pool->InstantiateEnemyCoinFromPool(10);
  engine::GameObject* sixth = pool->InstantiateEnemyCoinFromPool(10);
  ASSERT_NE(sixth, nullptr);
  EXPECT_EQ(pool->enemyCoinPool.size(), 6u);
  EXPECT_TRUE(sixth->activeInHierarchy());
}

TEST_F(ObjectPoolTest, ObjectsByNameComeFromTheirOwnPoolsAndOtherNamesGiveNone) {
  engine::GameObject* crate = pool->InstantiateFromPool("DestroyedCrate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate, pool->destroyedCratePool[0].Get());
  // The bomb pool starts empty, so its very first request already creates an object and keeps it
  // in the pool.
  engine::GameObject* bomb = pool->InstantiateFromPool("SuicideBomb");
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->name, "SuicideBomb(Clone)");
  EXPECT_EQ(pool->suicideBombPool.size(), 1u);
  // Names are matched with case, and "Coin" gives nothing here although coins are pooled, because
  // they have a request method of their own.
  for (const char* name : {"Coin", "destroyedCrate", ""})
    EXPECT_EQ(pool->InstantiateFromPool(name), nullptr) << name;
}

TEST_F(ObjectPoolTest, APooledObjectDestroyedElsewhereLeavesThePool) {
  // After the step the destroyed entry is dead. Three requests use up the three crates left, and a
  // size of 3 shows that the dead entry was dropped instead of being handed out or counted; the
  // fourth request then grows the pool to 4.
  engine::Destroy(pool->destroyedCratePool[0].Get());
  t.Step();
  for (int i = 0; i < 3; ++i) ASSERT_NE(pool->InstantiateFromPool("DestroyedCrate"), nullptr);
  EXPECT_EQ(pool->destroyedCratePool.size(), 3u);
  EXPECT_NE(pool->InstantiateFromPool("DestroyedCrate"), nullptr);
  EXPECT_EQ(pool->destroyedCratePool.size(), 4u);
}

TEST(ObjectPoolItemTest, KeepsAtLeastTwoObjects) {
  // An amount of 1 is raised to the minimum of 2, while 6 is kept. Leaving out the third argument
  // allows the pool to expand.
  const ObjectPoolItem small("Star", 1, false), big("Star", 6);
  EXPECT_EQ(small.amountToPool, 2);
  EXPECT_FALSE(small.shouldExpand);
  EXPECT_EQ(big.amountToPool, 6);
  EXPECT_TRUE(big.shouldExpand);
}

}  // namespace
