/*
 * Builds props, traps and hazards into a real first level and checks what they do to the hero, to
 * enemies and to loose items. Most tests fill a LevelObjectsDef, have it built, look the object up
 * by name, then strike it, move a unit into it or call its contact handler directly. The level's
 * hero, first wave and object pool are shared by the fixture, so counts are compared with a
 * baseline or looked up by name. Handles stand in for raw pointers where a test must see that an
 * object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/hero/player_combat.h"
#include "combat/pickups/barrier.h"
#include "combat/pickups/breakable_object.h"
#include "combat/pickups/collectable_coin.h"
#include "combat/pickups/crate.h"
#include "combat/pickups/flicker_effect.h"
#include "combat/pickups/health_pickup.h"
#include "combat/pickups/pickups_level.h"
#include "combat/pickups/simple_blob_shadow.h"
#include "combat/pickups/spawn_item_on_destroy.h"
#include "combat/pickups/swing_trap.h"
#include "combat/pickups/tiling_floor_trigger.h"
#include "combat/pickups/training_dummy.h"
#include "combat/units/health_system.h"
#include "content/scenes/level_objects.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace pickups_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gives null both when no object has the name and when it lacks the component, so callers assert
// on the result before using it.
template <class T>
T* Built(const char* name) {
  GameObject* object = GameObject::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// Everything that lies about after a crate's drop: coins, gems, lives and weapons.
int Loot(testing_support::TestWorld& t) {
  int count = 0;
  // Inactive objects are left out, so coins waiting in the pool do not count as loot. Weapons are
  // recognised by the "Pickup" at the start of their template names.
  for (GameObject* o : t.world().Objects())
    if (o->activeInHierarchy() && (o->GetComponent<CollectableCoin>() || o->name.starts_with("Pickup")))
      ++count;
  return count;
}

TEST_F(PickupsLevelTest, ABreakablePropPaysItsLootOnceAndANoSideBlowTurnsNothingInvalid) {
  content::LevelObjectsDef objects;
  objects.breakables = {{content::BreakableKind::Barrel, {-1, 0, 2}, false}};
  content::BuildLevelObjects(objects);
  t.Step();
  auto* barrel = Built<BreakableObject>("BreakableBarrel");
  ASSERT_NE(barrel, nullptr);
  const int lying = Loot(t);
  // Struck from straight above: no side to turn the debris to.
  GameObject* above = GameObject::Create("Above");
  // The attacker shares the barrel's x and z, so the horizontal direction of the blow has zero
  // length. Normalising that would give NaN, which would then spread into the debris rotation.
  above->transform().SetPosition(barrel->transform().position() + Vector3{0, 2, 0});
  DamageObject blow(10, above);
  barrel->Hit(blow);
  // Counted right after the first hit. The later check is "not less than before", since the test
  // does not insist that this barrel held something.
  const int paid = Loot(t);
  EXPECT_GE(Seen("DestroyedCrate"), 1);
  // Goes through the whole pool, so it need not know which piece the barrel used.
  for (const auto& debris : pool().destroyedCratePool) {
    const engine::Quaternion q = debris->transform().rotation();
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
  }
  // The barrel stays standing and can be struck again, so it has to remember that it has paid.
  for (int i = 0; i < 5; ++i) barrel->Hit(blow);
  EXPECT_EQ(Loot(t), paid) << "no farm";
  EXPECT_GE(paid, lying);
  EXPECT_NE(GameObject::Find("BreakableBarrel"), nullptr) << "this one stays standing";
}

// A kill box treats what it catches in three ways: enemies die and count for the wave, pooled
// coins are returned, and other objects are destroyed.
TEST_F(PickupsLevelTest, AKillBoxKillsTheEnemiesItCatchesAndTheWaveStillAdvances) {
  content::LevelObjectsDef objects;
  objects.killBoxes = {{{{-14, 1, 0}, {2, 2, 2}}}};
  content::BuildLevelObjects(objects);
  GameObject* coin = pool().InstantiateCoinFromPool();
  const engine::Handle<GameObject> stray = engine::Templates::Instantiate("PickupPan", {-14, 1, 0});
  t.Step();
  ASSERT_EQ(EnemyWaveSystem::ins->currentWave, 0);
  // Loops over a copy, so a change to the wave's own list cannot disturb the iteration.
  for (auto& enemy : std::vector(FirstWave())) enemy->transform().SetPosition({-14, 0.5f, 0});
  coin->transform().SetPosition({-14, 1, 0});
  t.StepSeconds(0.5);
  EXPECT_EQ(EnemyWaveSystem::ins->currentWave, 1) << "the caught enemies died as enemies die";
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(pool().objPool.size(), 8u) << "a pooled coin goes back to its pool";
  EXPECT_FALSE(stray);
  EXPECT_EQ(Seen("PickupPan"), 0) << "anything else is cleared away";
}

TEST_F(PickupsLevelTest, AKillBoxThatRestartsOnTheHerosDeathLoadsTheLevelAgain) {
  content::LevelObjectsDef objects;
  objects.killBoxes = {{{{-1, 1, 2}, {1, 2, 1}}, true, false}};
  content::BuildLevelObjects(objects);
  t.Step();
  // A handle empties when its object is destroyed, so it shows that the old level was really left.
  // The instance alone would not, because the reloaded level sets it again.
  const engine::Handle<GameManager> before = GameManager::instance;
  hero->transform().SetPosition({-1, 0.2f, 2});
  t.Step(3);
  // The last use of hero here: the pointer belongs to the old level and must not be followed after
  // the reload.
  EXPECT_TRUE(hero->GetComponent<HealthSystem>()->isDead());
  t.StepSeconds(3);
  ASSERT_TRUE(GameManager::instance);
  EXPECT_FALSE(before) << "the level was left";
  EXPECT_EQ(GameManager::instance->thisChapterNumber, 1);
  EXPECT_EQ(GameManager::instance->thisLevelNumber, 1);
}

// The last three numbers of the definition are seen below: a start offset of 0.5 s, 12 damage to
// the hero and 30 to an enemy.
TEST_F(PickupsLevelTest, ASwingTrapStartsLateAndKnocksDownWhoeverItHits) {
  content::LevelObjectsDef objects;
  const Vector3 heroAt = hero->transform().position();
  // Hanging still, the weight misses the hero; swinging out towards +x it comes down on it.
  objects.swingTraps = {{heroAt + Vector3{-2, 3.8f, 0}, 3, 0.5f, 12, 30}};
  content::BuildLevelObjects(objects);
  auto* trap = Built<SwingTrap>("SwingTrap");
  ASSERT_NE(trap, nullptr);
  auto* heroHealth = hero->GetComponent<HealthSystem>();
  const int heroHp = heroHealth->CurrentHp;
  t.StepSeconds(0.4);
  EXPECT_FALSE(trap->animator->enabled()) << "waiting for its offset";
  EXPECT_EQ(heroHealth->CurrentHp, heroHp);
  // Stops at the first loss of health, so a second swing cannot blur the exact 12. The limit of 60
  // steps keeps a trap that misses from looping forever.
  for (int i = 0; i < 60 && heroHealth->CurrentHp == heroHp; ++i) t.Step();
  EXPECT_TRUE(trap->animator->enabled());
  EXPECT_EQ(heroHealth->CurrentHp, heroHp - 12);
  EXPECT_TRUE(hero->GetComponent<PlayerCombat>()->knocked);

  GameObject* enemy = FirstWave()[0].Get();
  auto* enemyHealth = enemy->GetComponent<HealthSystem>();
  const int enemyHp = enemyHealth->CurrentHp;
  // The weight is in motion, so the enemy is put under the place it has reached at this moment.
  const Vector3 weight = trap->transform().Find("Weight")->position();
  enemy->transform().SetPosition({weight.x, 0, weight.z});
  t.Step(4);
  // Health stops at zero, so an enemy with fewer than 30 points ends at 0 and not below.
  EXPECT_EQ(enemyHealth->CurrentHp, std::max(0, enemyHp - 30));
}

TEST_F(PickupsLevelTest, ABarrierFadesInWhileTheHeroTouchesItAndAQuickLeaveFadesOutFromWhereItWas) {
  content::LevelObjectsDef objects;
  objects.barriers = {{{{-3, 2, 0}, {0.4f, 4, 8}}}};
  content::BuildLevelObjects(objects);
  t.Step();
  auto* barrier = Built<Barrier>("Barrier");
  ASSERT_NE(barrier, nullptr);
  EXPECT_FLOAT_EQ(barrier->alpha(), 0);
  // A hand-made contact with nothing but the touching object filled in. Calling the handlers
  // directly fixes the moment of touch and leave without relying on physics.
  engine::Collision touch;
  touch.gameObject = hero;
  barrier->OnCollisionEnter(touch);
  // Half the fade in 0.25 s means about 0.5 s for all of it, which is why 0.6 s is enough at the
  // end.
  t.StepSeconds(0.25);
  const float halfway = barrier->alpha();
  EXPECT_NEAR(halfway, 0.5f, 0.1f);
  barrier->OnCollisionExit(touch);
  float last = halfway;
  for (int i = 0; i < 20; ++i) {
    t.Step();
    // Alpha may only fall from here. If the interrupted fade in kept running, or the fade out
    // began at full, some step would show a rise.
    EXPECT_LE(barrier->alpha(), last + 1e-4f) << "only the fade out writes the colour";
    last = barrier->alpha();
  }
  EXPECT_FLOAT_EQ(barrier->alpha(), 0);
  barrier->OnCollisionEnter(touch);
  t.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(barrier->alpha(), 1);
}

TEST_F(PickupsLevelTest, TheTrainingDummyIsPushedAwayFromItsAttackerAndLosesNothing) {
  content::LevelObjectsDef objects;
  objects.trainingDummies = {{-2, 0, -2}};
  content::BuildLevelObjects(objects);
  t.Step();
  auto* dummy = Built<TrainingDummy>("TrainingDummy");
  ASSERT_NE(dummy, nullptr);
  struct Case {
    // The dummy stands at x = -2. An attacker at -4 pushes it towards +x and one at 0 towards -x,
    // each with the blow's force of 6.
    float attackerX, pushX;
  } cases[] = {{-4, 6}, {0, -6}};
  for (const Case& c : cases) {
    GameObject* attacker = GameObject::Create("Attacker");
    attacker->transform().SetPosition({c.attackerX, 0, -2});
    DamageObject blow(10, attacker);
    blow.knockBackForce = 6;
    dummy->Hit(blow);
    t.Step();
    // The floor and the dummy's drag take a little off within the step.
    EXPECT_NEAR(dummy->GetComponent<engine::Rigidbody>()->velocity().x, c.pushX, 1.5f) << c.attackerX;
    EXPECT_EQ(dummy->animator->currentStateName(), "Hit");
    // Lets the shove and the Hit state run out before the next attacker strikes.
    t.StepSeconds(1);
  }
}

TEST_F(PickupsLevelTest, AHealthPickUpHealsTheLivingHeroInReachAndVanishes) {
  auto* health = hero->GetComponent<HealthSystem>();
  health->CurrentHp = 40;
  content::LevelObjectsDef objects;
  objects.healthPickups = {{{-1, 0, 0}, 25}};
  content::BuildLevelObjects(objects);
  engine::Handle<GameObject> pickUp;
  // Picks out the pick-up built here by its x, in case the level has others of its own. The exact
  // comparison works because -1 has an exact float value.
  for (HealthPickup* each : t.world().FindObjectsOfType<HealthPickup>())
    if (each->transform().position().x == -1) pickUp = &each->gameObject();
  ASSERT_TRUE(pickUp);
  t.Step(2);
  EXPECT_TRUE(pickUp) << "out of reach";
  EXPECT_EQ(health->CurrentHp, 40);
  hero->transform().SetPosition({-1, 0, 0});
  t.Step(2);
  // 40 + 25 = 65, so the heal was applied once and did not reach the maximum.
  EXPECT_EQ(health->CurrentHp, 65);
  EXPECT_FALSE(pickUp);
}

TEST_F(PickupsLevelTest, ALooseCrateStiffensWhileTheHeroLeansOnIt) {
  content::LevelObjectsDef objects;
  objects.crates = {{-2, 0, -2.5f}};
  content::BuildLevelObjects(objects);
  t.Step();
  auto* crate = Built<Crate>("LooseCrate");
  ASSERT_NE(crate, nullptr);
  auto* body = crate->GetComponent<engine::Rigidbody>();
  engine::Collision touch;
  touch.gameObject = hero;
  // Pairs each contact handler with the mass it must leave behind, in this order, because the exit
  // has to undo what the enter did.
  const std::pair<void (Crate::*)(const engine::Collision&), float> steps[] = {
      {&Crate::OnCollisionEnter, Crate::kHeldMass}, {&Crate::OnCollisionExit, Crate::kMass}};
  EXPECT_FLOAT_EQ(body->mass, Crate::kMass);
  for (const auto& [contact, mass] : steps) {
    (crate->*contact)(touch);
    EXPECT_FLOAT_EQ(body->mass, mass);
    // The expected drag is chosen by the expected mass, which works as long as kMass and kHeldMass
    // differ.
    EXPECT_FLOAT_EQ(body->drag, mass == Crate::kMass ? Crate::kDrag : Crate::kHeldDrag);
  }
}

TEST_F(PickupsLevelTest, EveryUnitHasAShadowOnTheFloorThatGrowsAsItRises) {
  GameObject* enemy = FirstWave()[0].Get();
  for (GameObject* unit : {hero, enemy}) {
    auto* shadow = unit->GetComponentInChildren<SimpleBlobShadow>();
    ASSERT_NE(shadow, nullptr) << unit->name;
    const Vector3 at = unit->transform().position();
    // On the floor the scale is 1 and two units up it is 2. At x = 40 the shadow is expected to be
    // hidden, so its position and scale are not checked there.
    struct Case {
      Vector3 place;
      bool shown;
      float scale;
    } cases[] = {{at, true, 1}, {at + Vector3{0, 2, 0}, true, 2}, {{40, 0, 0}, false, 0}};
    for (const Case& c : cases) {
      unit->transform().SetPosition(c.place);
      // Called directly instead of stepping the world, so gravity cannot move the raised unit
      // before the shadow is measured.
      shadow->Update();
      EXPECT_EQ(shadow->look->enabled(), c.shown) << unit->name << " " << c.place.y;
      if (!c.shown) continue;
      EXPECT_NEAR(shadow->transform().position().y, 0.015f, 0.01f) << "on the floor";
      EXPECT_NEAR(shadow->transform().localScale().x, c.scale, 0.02f) << unit->name << " " << c.place.y;
    }
    // Puts the unit back, so the hero does not stay at x = 40 while the enemy is measured.
    unit->transform().SetPosition(at);
  }
}

TEST_F(PickupsLevelTest, ASuicideBomberFlashesItsFuseFasterUntilItBlows) {
  GameObject* bomber = engine::Templates::Instantiate("Enemies/Character_MercenaryMale_Bomber",
                                                      hero->transform().position() + Vector3{-2, 0, 0});
  t.Step(3);
  engine::Transform* fuse = bomber->transform().Find("Model")->Find("BombFuse")->Find("FuseLight");
  ASSERT_NE(fuse, nullptr);
  GameObject* light = &fuse->gameObject();
  EXPECT_FALSE(light->activeSelf()) << "dark while the bomber stands";
  // The killing blow is what lights the fuse; until then the light is off.
  Kill(*bomber, hero);
  int lit = 0, dark = 0;
  for (int i = 0; i < 80; ++i) {
    t.Step();
    // The loop ends early once the bomber has no EnemyAI any more. Counting lit and dark steps
    // apart proves flashing, since a light that is merely on would leave dark at 0.
    if (!bomber->GetComponent<EnemyAI>()) break;
    (light->activeSelf() ? lit : dark) += 1;
  }
  EXPECT_GT(lit, 5);
  EXPECT_GT(dark, 5);
}

TEST_F(PickupsLevelTest, AFlickerEffectEndsHiddenThenGoesOrStaysAsItsFlagsSay) {
  struct Case {
    bool destroy, disable;
  } cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    const engine::Handle<GameObject> effect = GameObject::Create("Effect");
    // A separate object and not a child of the effect, so it outlives the effect and can still be
    // checked once that is destroyed.
    GameObject* gfx = GameObject::Create("Gfx");
    auto* flicker = effect->AddComponent<FlickerEffect>();
    flicker->GFX = {gfx};
    flicker->DestroyOnFinish = c.destroy;
    flicker->disableOnFinish = c.disable;
    // With its other settings left as they are, the flicker ends between 3.2 s and 3.5 s.
    t.StepSeconds(3.2);
    EXPECT_TRUE(effect && effect->activeSelf());
    t.StepSeconds(0.3);
    EXPECT_FALSE(gfx->activeSelf());
    EXPECT_EQ(!effect, c.destroy);
    // The disabled effect still exists, so it is removed by hand before the next case; the
    // destroyed one has already emptied its handle.
    if (effect) {
      EXPECT_FALSE(effect->activeSelf());
      engine::Destroy(effect.Get());
    }
    engine::Destroy(gfx);
    t.Step();
  }
}

TEST_F(PickupsLevelTest, AFloorTileMovesOnForEveryEntryAndAnItemPopsOutOfADyingUnit) {
  GameObject* tile = GameObject::Create("Tile");
  auto* trigger = GameObject::Create("TileTrigger")->AddComponent<TilingFloorTrigger>();
  trigger->ObjectToMove = tile;
  trigger->MoveOffset = 4;
  // Two entries move the tile twice by its offset of 4 towards negative x, from 0 to -8, with no
  // limit to a single use.
  trigger->OnTriggerEnter(*hero->GetComponent<engine::Collider>());
  trigger->OnTriggerEnter(*hero->GetComponent<engine::Collider>());
  EXPECT_NEAR(tile->transform().position().x, -8, 1e-4f) << "two tiles on along the way of play";

  GameObject* enemy = FirstWave()[0].Get();
  auto* drop = enemy->AddComponent<SpawnItemOnDestroy>();
  drop->itemToSpawn = "Gem";
  const Vector3 at = enemy->transform().position();
  enemy->GetComponent<HealthSystem>()->SubstractHealth(100000);
  // No step has run since the blow, so the item must appear during the death itself.
  ASSERT_EQ(Seen("Gem"), 1);
  GameObject* gem = GameObject::Find("Gem(Clone)");
  // Measured before stepping to get the spawn height of 1.5 above the unit; the check after two
  // steps then shows the upward push.
  EXPECT_NEAR(gem->transform().position().y, at.y + 1.5f, 1e-3f);
  t.Step(2);
  EXPECT_GT(gem->transform().position().y, at.y + 1.5f) << "it pops up";
}

}  // namespace
}  // namespace pickups_test
