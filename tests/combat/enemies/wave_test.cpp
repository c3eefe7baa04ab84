/*
 * Builds small levels of enemy waves and steps them frame by frame, checking how one wave hands
 * over to the next and how the last one leads to a win. WaveLevel sets up a wave controller, one
 * box per wave and spawners that address a slot by wave and rank. Killing a wave turns its box
 * into a trigger, and the next wave starts when the hero walks into it, so KillWave must come
 * before WalkIntoGate. The preset test skips the gates and reads the stats of one spawned enemy,
 * and the last test plays a real level from its data file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "content/content.h"
#include "core/saves/game_constants.h"
#include "combat/enemy_arena.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

namespace combat_test {
namespace {

// A level strip along -x: the hero at +6, one box per wave, `counts[w]` spawners in wave w.
class WaveLevel : public EnemyArena {
 public:
  explicit WaveLevel(std::vector<int> counts, bool spawnersFirst = false) {
    SpawnHero({6, 0, 0});
    if (spawnersFirst) CreateSpawners(counts);
    controller_ = engine::GameObject::Create("EnemyWaveSystem")->AddComponent<EnemyWaveSystem>();
    for (size_t w = 0; w < counts.size(); ++w) {
      EnemyWave& wave = controller_->EnemyWaves.emplace_back();
      // The list gets its full length here but holds empty handles. Spawners fill the slots later,
      // so code that reads an entry before the enemies exist must test it first.
      wave.EnemyList.resize(static_cast<size_t>(counts[w]));
      engine::GameObject* area = engine::GameObject::Create("Area");
      area->transform().SetPosition(AreaCenter(static_cast<int>(w)));
      auto* box = area->AddComponent<engine::BoxCollider>();
      box->size = {4, 4, 8};
      // The box and its object both start switched off, so an area that is found active later was
      // switched on by the wave system and not by this setup.
      box->SetEnabled(false);
      area->SetActive(false);
      wave.AreaCollider = area;
    }
    if (!spawnersFirst) CreateSpawners(counts);
  }

  // Centres lie 10 units apart, while a box is 4 wide in x. Wave 0 covers x from -2 to 2 and wave
  // 1 from -12 to -8, so boxes never touch and the hero's start at x = 6 is outside them all.
  static engine::Vector3 AreaCenter(int wave) { return {-10.0f * static_cast<float>(wave), 2, 0}; }

  EnemyWaveSystem& waves() { return *controller_; }
  std::vector<engine::Handle<engine::GameObject>>& enemies(int wave) {
    return controller_->EnemyWaves[static_cast<size_t>(wave)].EnemyList;
  }
  // Loops over a copy of the handles, so the loop stays valid even if a death changes the list.
  // Every slot must hold a living object, because the handles are used without a test. The closing
  // frame gives the wave system time to notice the deaths.
  void KillWave(int wave) {
    for (auto enemy : std::vector(enemies(wave)))
      enemy->GetComponent<HealthSystem>()->SubstractHealth(100000);
    Step();
  }
  // Puts the hero out of every box, then into the gate of the cleared wave.
  void WalkIntoGate(int wave) {
    // The hero first leaves for x = 6 and stays there two frames, so that the move into the gate
    // is a fresh entry even if it already stood inside. Subtracting 2 from the centre's height
    // puts its feet on the floor: gate 1 at (-10, 2, 0) gives (-10, 0, 0).
    hero().transform().SetPosition({6, 0, 0});
    Step(2);
    hero().transform().SetPosition(AreaCenter(wave) + engine::Vector3{0, -2, 0});
    Step(3);
  }
  int ActiveCount(int wave) {
    int n = 0;
    // An empty or destroyed handle adds 0, so this is usable before the spawners have run and
    // after enemies are gone.
    for (auto& e : enemies(wave)) n += e && e->activeInHierarchy();
    return n;
  }

 private:
  void CreateSpawners(const std::vector<int>& counts) {
    for (size_t w = 0; w < counts.size(); ++w)
      for (int r = 0; r < counts[w]; ++r) {
        engine::GameObject* object = engine::GameObject::Create("EnemySpawner");
        // Ranks line up along -x at floor height, one unit apart: wave 1, rank 2 stands at (-12,
        // 0, 1).
        object->transform().SetPosition(AreaCenter(static_cast<int>(w)) + engine::Vector3{-1.0f * r, -2, 1});
        auto* spawner = object->AddComponent<EnemySpawner>();
        spawner->enemy = "Character_PunkGuy";
        spawner->waveNumber = static_cast<int>(w);
        spawner->rank = r;
      }
  }
  EnemyWaveSystem* controller_ = nullptr;
};

TEST(Waves, AdvanceThroughGatesAndWinAfterTheWalkOn) {
  WaveLevel t({2, 1});
  t.Step();
  EXPECT_EQ(t.ActiveCount(0), 0) << "enemies are hidden until their wave starts";
  EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 3);
  t.waves().MaxAttackers = 2;
  // No frame runs between the assignment and this check, so the limit has to follow the
  // controller's field at once.
  EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), 2);
  t.StepSeconds(1.1);
  EXPECT_EQ(t.ActiveCount(0), 2);
  EXPECT_EQ(t.ActiveCount(1), 0);

  t.KillWave(0);
  EXPECT_EQ(t.waves().currentWave, 1);
  engine::GameObject* gate = t.waves().EnemyWaves[0].AreaCollider.Get();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->GetComponent<engine::BoxCollider>()->isTrigger);
  EXPECT_TRUE(t.waves().EnemyWaves[1].AreaCollider->activeSelf());
  t.StepSeconds(1);
  EXPECT_EQ(t.ActiveCount(1), 0) << "the next wave waits for the hero";

  t.WalkIntoGate(0);
  EXPECT_EQ(t.ActiveCount(1), 1);
  EXPECT_FALSE(t.waves().EnemyWaves[0].AreaCollider) << "the gate is removed";

  t.KillWave(1);
  EXPECT_TRUE(t.level().lastEnemyKilled);
  EXPECT_TRUE(t.movement().autoWalkToEnd);
  // Together with the next step this brackets the delay: 1.9 s is still too early, and 2.1 s is
  // past it.
  t.StepSeconds(1.9);
  EXPECT_FALSE(t.level().gameOver) << "the win comes 2 s after the last wave";
  t.StepSeconds(0.2);
  EXPECT_TRUE(t.level().gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(1, 1));
  EXPECT_EQ(GameConstants::GetLevelStar(1, 1), 3);
  EXPECT_TRUE(GameConstants::GetLevelUnlocked(t.level().chapterToUnlockOnWin, t.level().levelToUnlockOnWin));
  t.Step();
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Player").empty())
      << "the hero is removed at the win";
  // Runs on with the hero gone, so that anything still reaching for it each frame would show up
  // here.
  t.Step(5);
}

TEST(Waves, EmptyAndDestroyedWavesStillAdvance) {
  WaveLevel t({1, 0, 1});
  t.StepSeconds(1.1);
  // Destroying the object bypasses the health system, so no death is ever reported. The wave has
  // to end because its handle has gone empty.
  engine::Destroy(t.enemies(0).front().Get());
  t.Step(2);
  EXPECT_EQ(t.waves().currentWave, 1) << "a wave whose enemy was destroyed ends";
  t.WalkIntoGate(0);
  // Entering gate 0 starts wave 1, which has no enemies, so the count moves from 1 to 2 without a
  // kill and gate 1 is open for the next walk.
  EXPECT_EQ(t.waves().currentWave, 2) << "an empty wave ends as soon as it starts";
  t.WalkIntoGate(1);
  EXPECT_EQ(t.ActiveCount(2), 1);
  t.KillWave(2);
  t.StepSeconds(2.1);
  EXPECT_TRUE(t.level().gameOver);
}

TEST(Waves, LoadOrderDoesNotMatter) {
  // Both orders must give the same lists. A spawner that appended to the presized list, where it
  // should fill its own slot, would leave 4 and 6 entries in place of 2 and 3.
  for (bool spawnersFirst : {false, true}) {
    WaveLevel t({2, 3}, spawnersFirst);
    t.StepSeconds(1.1);
    EXPECT_EQ(t.enemies(0).size(), 2u) << spawnersFirst;
    EXPECT_EQ(t.enemies(1).size(), 3u) << spawnersFirst;
    EXPECT_EQ(t.ActiveCount(0), 2) << spawnersFirst;
  }
}

struct PresetCase {
  EnemyDifficulty::AllDifficulty preset;
  ELevelType difficulty;
  int hp;
  int punch;
};

TEST(Waves, PresetsAndDifficultyScaleSpawnedEnemies) {
  using D = EnemyDifficulty::AllDifficulty;
  // Neighbouring rows separate the two influences. Rows one and two differ only in the preset,
  // which moves health from 50 to 100 and leaves the punch at 10. Rows two and three differ only
  // in the level type, which doubles both, to 200 and 20.
  const PresetCase cases[] = {{D::NOVICE, ELevelType::EASY, 50, 10},
                              {D::EASY, ELevelType::EASY, 100, 10},
                              {D::EASY, ELevelType::MEDIUM, 200, 20},
                              {D::HARD, ELevelType::HARD, 800, 40},
                              {D::INSANE, ELevelType::INSANE, 2400, 80}};
  for (const PresetCase& c : cases) {
    EnemyArena t;
    // Has to be set before the spawner exists, since the level type takes part in the stats the
    // enemy ends up with.
    GameConstants::LevelType.Set(c.difficulty);
    t.SpawnHero({6, 0, 0});
    auto* controller = engine::GameObject::Create("EnemyWaveSystem")->AddComponent<EnemyWaveSystem>();
    // One wave with one slot is enough: the spawner below keeps its default wave number and rank,
    // and its enemy is then read from slot 0 of wave 0.
    controller->EnemyWaves.emplace_back().EnemyList.resize(1);
    auto* spawner = engine::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawner>();
    spawner->enemy = "Character_PunkGuy";
    spawner->difficulty = c.preset;
    spawner->tactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    spawner->walkSpeed = EnemySpawner::allTime::slow;
    t.StepSeconds(1.1);
    EnemyAI* ai = controller->EnemyWaves[0].EnemyList.front()->GetComponent<EnemyAI>();
    EXPECT_EQ(ai->GetComponent<HealthSystem>()->MaxHp, c.hp) << static_cast<int>(c.preset);
    // The punch that counts is the product of the enemy's own damage and the global multiplier, so
    // neither factor is checked alone.
    EXPECT_EQ(ai->punchDamage * GameConstants::curPunchMultiplier.Get(), c.punch);
    // The spawner asked for KEEPMEDIUMDISTANCE, so this shows that its tactic does not survive
    // into the running wave.
    EXPECT_EQ(ai->enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_FLOAT_EQ(ai->walkSpeed, 1);
    EXPECT_FLOAT_EQ(ai->KnockdownTimeout, 0.1f);
  }
}

// The first level of chapter 1 from its file: each wave is killed in turn and the hero walks into
// each gate, until the level is won and saved.
TEST(Waves, Level_1_1IsWonFromItsFile) {
  testing_support::TestWorld t;
  // Physics goes in before the scene loads, so the colliders from the file find a world to join.
  engine::BulletPhysicsWorld::Install(t.world());
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Level_1_1"));
  t.StepSeconds(2);  // the level opens in slow motion under its power-up offer
  EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
  ASSERT_NE(waves, nullptr);
  ASSERT_EQ(waves->EnemyWaves.size(), 3u);
  const size_t sizes[] = {2, 3, 3};
  for (int w = 0; w < 3; ++w) {
    EnemyWave& wave = waves->EnemyWaves[static_cast<size_t>(w)];
    ASSERT_EQ(waves->currentWave, w);
    ASSERT_EQ(wave.EnemyList.size(), sizes[w]) << w;
    for (auto& enemy : wave.EnemyList) EXPECT_TRUE(enemy->activeInHierarchy()) << w;
    engine::GameObject* box = wave.AreaCollider.Get();
    ASSERT_NE(box, nullptr);
    auto* collider = box->GetComponent<engine::BoxCollider>();
    auto* look = box->GetComponentInChildren<engine::MeshRenderer>();
    if (w < 2) {
      ASSERT_TRUE(look) << "a barrier is seen while its wave plays";
      EXPECT_TRUE(box->activeInHierarchy() && collider->enabled() && !collider->isTrigger && look->enabled());
      // Only a thin line on the floor along its face, while the wall itself is unseen and reaches high.
      EXPECT_LE(look->size.x, 0.2f);
      EXPECT_LE(look->size.y, 0.05f);
      EXPECT_LT(look->transform().position().y, 0.05f);
      EXPECT_GE(look->size.z, collider->size.z - 0.01f) << "across the whole street";
      EXPECT_GE(collider->size.y, 8.0f);
    } else {
      EXPECT_FALSE(look) << "the last wave has no way on to bar";
    }
    for (auto enemy : std::vector(wave.EnemyList))
      enemy->GetComponent<HealthSystem>()->SubstractHealth(100000);
    t.StepSeconds(0.5);
    ASSERT_EQ(waves->currentWave, w + 1);
    // The last wave has no visible barrier, so look is null there and the gate checks below must
    // not be reached.
    if (w == 2) break;
    EXPECT_TRUE(collider->isTrigger && !look->enabled()) << "the cleared barrier is now an invisible gate";
    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    hero->transform().SetPosition({2, 0, 0});
    t.Step(2);
    hero->transform().SetPosition(wave.AreaCollider->transform().position() + engine::Vector3{0, -2, 0});
    // Leaves time for the next wave to start, because the next pass expects all of its enemies to
    // be active straight away.
    t.StepSeconds(1.2);
  }
  ASSERT_NE(GameManager::instance.Get(), nullptr);
  EXPECT_TRUE(GameManager::instance->lastEnemyKilled);
  t.StepSeconds(2.2);
  EXPECT_TRUE(GameManager::instance->gameOver);
  EXPECT_TRUE(GameConstants::GetLevelComplete(1, 1));
  EXPECT_TRUE(GameConstants::GetLevelUnlocked(1, 2));
  EXPECT_TRUE(t.log().Contains("game win"));
}

}  // namespace
}  // namespace combat_test
