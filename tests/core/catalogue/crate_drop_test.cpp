/*
 * Breaks crates through Inventory::Reward and checks which loot appears, where it lies and what is
 * logged. CrateLevel builds a level from the shipped catalogue and then swaps in a scripted random
 * generator, so a test dictates the draws in order. The first draw selects the kind of loot, and
 * later ones select the weapon or push the coins sideways. Results are read from the active
 * objects in the world, the log and the number of scripted draws left over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/catalogue_content.h"
#include "core/audio/audio_manager.h"
#include "core/catalogue/inventory.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "support/scripted_random.h"
#include "support/test_world.h"

using testing_support::ScriptedRandom;
using testing_support::TestWorld;

namespace {

// Away from the origin, so that loot left at a default position would fail the position checks.
const engine::Vector3 kCrateAt{3, 0, 2};

// A level of the given chapter with the shipped catalogue, its pool and one crate.
class CrateLevel {
 public:
  // The catalogue is registered first because the inventory and the object pool are made from its
  // templates.
  explicit CrateLevel(int chapter, std::initializer_list<int> draws = {}) {
    const auto errors = content::RegisterCatalogue(BRAWLER_DATA_DIR);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    inventory = content::CreateInventory()->GetComponent<Inventory>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->thisChapterNumber = chapter;
    engine::Templates::Instantiate(inventory->objectPool);
    crate = engine::GameObject::Create("Crate");
    crate->transform().SetPosition(kCrateAt);
    t.Step();
    // Installed after the step, so that start-up cannot use up draws meant for the crate.
    auto scripted = std::make_unique<ScriptedRandom>(draws);
    // Taken before the move, because the world owns the generator afterwards. The pointer is valid
    // only until the world's generator is replaced.
    random = scripted.get();
    t.world().SetRandom(std::move(scripted));
  }

  // Active objects of that name, as a player would see them.
  std::vector<engine::GameObject*> Seen(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : t.world().Objects())
      if (o->name == name && o->activeInHierarchy()) found.push_back(o);
    return found;
  }
  // Names of the active objects the drop made, the broken crate excepted.
  std::vector<std::string> Loot() {
    // Objects made from templates carry the suffix (Clone), unlike the crate and the game manager
    // made with Create. The pool carries it too and is therefore left out by name.
    std::vector<std::string> names;
    for (engine::GameObject* o : t.world().Objects())
      if (o->activeInHierarchy() && o->name.ends_with("(Clone)") && o->name != "DestroyedCrate(Clone)" &&
          o->name != "ObjectPool(Clone)")
        names.push_back(o->name);
    return names;
  }

  TestWorld t;
  Inventory* inventory;
  engine::GameObject* crate;
  ScriptedRandom* random;
};

using Names = std::vector<std::string>;
const Names kFiveCoins(5, "Coin(Clone)");

TEST(CrateDropTest, TheDrawDecidesTheLootAtTheBandEdges) {
  struct Case {
    std::initializer_list<int> draws;
    Names loot;
    const char* line;
  };
  // The cases mark out four bands for the first draw: 0 to 29 a life, 30 to 59 five coins, 60 to
  // 89 a weapon, 90 to 99 two gems. In the weapon band the second draw is the weapon's index, so
  // {89, 2} gives the baseball bat.
  const Case cases[] = {
      {{0}, {"Life(Clone)"}, "Dropped life"},
      {{29}, {"Life(Clone)"}, "Dropped life"},
      // Each coin then draws its sideways push as it bursts out.
      {{30, 0, 0, 0, 0, 0}, kFiveCoins, "Dropped coin"},
      {{59, -30, 29, 0, 0, 0}, kFiveCoins, "Dropped coin"},
      {{60, 1}, {"PickupAxe(Clone)"}, "Dropped weapon PickupAxe(Clone)"},
      {{89, 2}, {"PickupBaseballBat(Clone)"}, "Dropped weapon PickupBaseballBat(Clone)"},
      {{75, 6}, {"PickupKnife01(Clone)"}, "Dropped weapon PickupKnife01(Clone)"},
      {{90}, {"Gem(Clone)", "Gem(Clone)"}, "Dropped gem"},
      {{99}, {"Gem(Clone)", "Gem(Clone)"}, "Dropped gem"},
  };
  for (const Case& c : cases) {
    // A new level for each case keeps loot from an earlier crate out of the count.
    CrateLevel level(1, c.draws);
    level.inventory->Reward(level.crate);
    const int at = *c.draws.begin();
    EXPECT_EQ(level.Loot(), c.loot) << at;
    // One line is logged per object, so five coins log five lines.
    EXPECT_EQ(level.t.log().Count(c.line), static_cast<int>(c.loot.size())) << at;
    // Nothing left over means the drop drew as often as scripted: six times for coins, one for the
    // band and five for the pushes.
    EXPECT_EQ(level.random->intsLeft(), 0u) << at;
    ASSERT_EQ(level.Seen("DestroyedCrate(Clone)").size(), 1u) << at;
    EXPECT_EQ(level.Seen("DestroyedCrate(Clone)")[0]->transform().position(), kCrateAt) << at;
  }
}

TEST(CrateDropTest, LootLiesAtTheCrateAndALifeOneUnitAbove) {
  // A draw of 10 falls in the life band; the life then lies at (3, 1, 2) above the crate at (3, 0,
  // 2).
  CrateLevel life(1, {10});
  life.inventory->Reward(life.crate);
  EXPECT_EQ(life.Seen("Life(Clone)").at(0)->transform().position(), kCrateAt + engine::Vector3::up());

  CrateLevel coins(2, {45, 0, 0, 0, 0, 0});
  coins.inventory->Reward(coins.crate);
  for (engine::GameObject* coin : coins.Seen("Coin(Clone)"))
    EXPECT_EQ(coin->transform().position(), kCrateAt);
  // The loop above would also pass without coins, so the number spawned is checked as well.
  EXPECT_EQ(GameManager::instance->coinsSpawned, 5);
}

TEST(CrateDropTest, InChapterZeroOnlyTheBrokenCrateIsLeft) {
  CrateLevel level(0);
  level.inventory->Reward(level.crate);
  EXPECT_TRUE(level.Loot().empty());
  EXPECT_EQ(level.Seen("DestroyedCrate(Clone)").size(), 1u);
  // Chapter 0 skips the loot before the first draw, which is why this level needs no script.
  EXPECT_EQ(level.random->intDraws(), 0);
}

TEST(CrateDropTest, ACrateBreaksWithItsSoundInEveryChapter) {
  for (int chapter : {0, 1}) {
    CrateLevel level(chapter);
    auto& device =
        level.t.world().SetService<engine::AudioDevice>(std::make_unique<engine::RecordingAudio>());
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The level was built with an empty script, so a seeded generator serves whatever the audio
    // manager may draw while it starts.
    level.t.world().SetRandom(std::make_unique<engine::SeededRandom>());
    level.t.Step();
    // Restored for the drop itself: 10 gives a life in chapter 1 and goes unused in chapter 0.
    level.t.world().SetRandom(std::make_unique<ScriptedRandom>(std::initializer_list<int>{10}));
    level.inventory->Reward(level.crate);
    EXPECT_EQ(static_cast<engine::RecordingAudio&>(device).Count("PlayEffect", "woodCrateDestroy"), 1)
        << chapter;
  }
}

TEST(CrateDropTest, FirearmsAreDrawnAgainUntilChapterTwoLevelSixHasAStar) {
  // 75 selects a weapon, then 5, 13 and 14 are refused in turn and 12, the pistol, is accepted.
  CrateLevel locked(3, {75, 5, 13, 14, 12});
  locked.inventory->Reward(locked.crate);
  EXPECT_EQ(locked.Loot(), Names{"PickupPistol(Clone)"});
  EXPECT_EQ(locked.random->intsLeft(), 0u);

  CrateLevel open(3, {75, 5});
  // One star is enough: index 5, refused above, now gives the gun at the first attempt.
  GameConstants::SetLevelStar(2, 6, 1);
  open.inventory->Reward(open.crate);
  EXPECT_EQ(open.Loot(), Names{"PickupGun(Clone)"});

  CrateLevel otherDifficulty(3, {75, 14, 4});
  // The stars are saved before the difficulty changes, so they do not count on HARD: 14 is refused
  // and 4 gives the grenade.
  GameConstants::SetLevelStar(2, 6, 3);
  GameConstants::LevelType = ELevelType::HARD;
  otherDifficulty.inventory->Reward(otherDifficulty.crate);
  EXPECT_EQ(otherDifficulty.Loot(), Names{"PickupGrenade(Clone)"});
}

TEST(CrateDropTest, AWeaponWithoutAPickUpTemplateDropsNothingButTheCrateStillBreaks) {
  for (const char* pickUp : {"PickupMissing", ""}) {
    CrateLevel level(1, {70, 1});
    // Weapon index 1 is the Axe, so the scripted draws 70 and 1 lead to this altered name.
    level.inventory->pickUpNames["Axe"] = pickUp;
    level.inventory->Reward(level.crate);
    EXPECT_TRUE(level.Loot().empty()) << pickUp;
    EXPECT_EQ(level.Seen("DestroyedCrate(Clone)").size(), 1u) << pickUp;
    EXPECT_TRUE(level.t.log().Contains("no pick-up template for weapon Axe")) << pickUp;
  }
}

}  // namespace
