/*
 * Writes small level files into a temporary folder, turns them into scenes and checks both what
 * the scenes contain and how a fight in them runs. The base fixture supplies the files and the
 * templates they refer to; the fixtures derived from it edit the level's JSON text and enter the
 * result, and their tests then step the clock and inspect the units. Where the game's own content
 * is needed it is registered first and the fixture level after it, so that the fixture's level is
 * the one entered. Waiting times matter throughout, since waves, walks and guards all run on game
 * time.
 */
#include "content/scenes/level_scene.h"
#include "content/templates/enemy_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "combat/camera/camera_follow.h"
#include "combat/enemies/call_enemy_on_health_change.h"
#include "combat/enemies/enable_area_colliders.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/controls/input_manager.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/enemies/lerp_object.h"
#include "combat/units/health_system.h"
#include "combat/units/physics_layers.h"
#include "content/content.h"
#include "content/level_fixture.h"
#include "content/level_start.h"
#include "content/sandbox/fight_rig.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A levels folder with the fixture level, a copy of it with a broken wave, and a stray file.
class LevelSceneTest : public testing::Test {
 protected:
  // The folder is named after the running test, so tests of this fixture do not share files. It is
  // also emptied before use, in case an earlier run stopped before its destructor.
  LevelSceneTest()
      : dir(std::filesystem::path(testing::TempDir()) /
            (std::string("levels_") + testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Write("Level_2_3.json", content_testing::kLevelText);
    std::string broken = content_testing::kLevelText;
    // The level number is changed to agree with the new file name, which leaves the wave as the
    // planted mistake: its count becomes 4 while two positions stay listed. Both search strings
    // are ten characters long, the length given to replace, so nothing beside them is cut.
    broken.replace(broken.find(R"("level": 3)"), 10, R"("level": 5)");
    broken.replace(broken.find(R"("count": 2)"), 10, R"("count": 4)");
    Write("Level_2_5.json", broken);
    Write("notes.json", "{}");
    engine::BulletPhysicsWorld::Install(t.world());
      engine::Templates::Get().Register("PickupKnife01", [] { return GameObject::Create("PickupKnife01"); });
    content::RegisterFightRig();
    EXPECT_TRUE(content::RegisterEnemyTemplates(BRAWLER_DATA_DIR).empty());
  }
  ~LevelSceneTest() override { std::filesystem::remove_all(dir); }

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // folder is next read.
  void Write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }
  // The game's content, then the fixture level written as text in place of the game's levels, entered.
  void EnterLevel(const std::string& text) {
    // Overwrites the Level_2_3.json that the constructor wrote. A failed ASSERT below returns from
    // this function alone, so the caller carries on with the failure recorded.
    Write("Level_2_3.json", text);
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    content::RegisterLevelScenes(dir, content_testing::FixtureRefs());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level_2_3"));
    content_testing::PlayPastTheStartOffer(t);
  }

  testing_support::TestWorld t;
  std::filesystem::path dir;
};

TEST_F(LevelSceneTest, OnlyTheLevelsThatLoadGetAScene) {
  EXPECT_EQ(content::RegisterLevelScenes(dir, content_testing::FixtureRefs()),
            std::vector<std::string>{"Level_2_3"});
  EXPECT_TRUE(t.log().Contains("Level_2_5.json: the level has problems and gets no scene"));
  EXPECT_TRUE(
      t.log().Contains("Level_2_5.json: waves[0].spawners[0].positions: 2 positions for a count of 4"));
  EXPECT_TRUE(t.log().Contains("notes.json: not a level file name"));
  // A level that was refused and a level that has no file at all look the same to the scene
  // manager: loading either returns false.
  EXPECT_FALSE(engine::SceneManager::LoadScene("Level_2_5"));
  EXPECT_FALSE(engine::SceneManager::LoadScene("Level_9_9"));
  EXPECT_TRUE(engine::SceneManager::LoadScene("Level_2_3"));
}

// Stands outside the fixture because the fixture's constructor registers the enemy templates,
// which have to be absent here.
TEST(LevelSceneTemplates, ALevelWhoseEnemiesHaveNoTemplateGetsNoSceneAndCannotBeEntered) {
  // As after a broken enemy data file: the level files load, but no enemy template was registered.
  testing_support::TestWorld t;
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "levels_without_enemies";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Level_2_3.json") << content_testing::kLevelText;
  // With the knife's template present, the enemy is the missing template this test is about.
  engine::Templates::Get().Register("PickupKnife01", [] { return GameObject::Create("PickupKnife01"); });
  EXPECT_TRUE(content::RegisterLevelScenes(dir, content_testing::FixtureRefs()).empty());
  EXPECT_TRUE(t.log().Contains(
      R"(Level_2_3.json: waves[0].spawners[0].enemy: no enemy template "Enemies/Character_PunkGuy")"));
  EXPECT_FALSE(engine::SceneManager::LoadScene("Level_2_3"));
  std::filesystem::remove_all(dir);
}

// The fixture with a start wall across the street just behind the spawn point.
class WalledLevelTest : public LevelSceneTest {
 protected:
  WalledLevelTest() {
    std::string walled = content_testing::kLevelText;
    // The new wall goes in front of those the fixture lists. With its centre at x 3.5 and a width
    // of 1 it spans x 3 to 4, while the hero spawns at x 2 and the street runs on towards negative
    // x.
    walled.replace(walled.find(R"("walls": [)"), 10,
                   R"("walls": [{"name": "StartWall", "center": [3.5, 2, 0], "size": [1, 4, 8]}, )");
    Write("Level_2_3.json", walled);
    std::filesystem::remove(dir / "Level_2_5.json");
    // The game's content (its hero above all), then the fixture level in place of the game's levels.
    EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
    content::RegisterLevelScenes(dir, content_testing::FixtureRefs());
    // A constructor cannot use ASSERT, which returns from the function, so a failed load is
    // recorded here and the test body still runs.
    EXPECT_TRUE(engine::SceneManager::LoadScene("Level_2_3"));
    t.StepSeconds(3);  // the power-up offer has started play and the first wave is out
  }
  // Gives the first enemy in the list that still exists and is active, or null when there is none.
  // Once an enemy has been destroyed, the next call therefore moves on to another one.
  EnemyAI* FirstEnemy() {
    for (const auto& handle : *EnemyManager::enemyList)
      if (GameObject* o = handle.Get(); o && o->activeInHierarchy()) return o->GetComponent<EnemyAI>();
    return nullptr;
  }
};

TEST_F(WalledLevelTest, AFighterFoundBeyondTheWallsOrTheFloorsEdgeIsBroughtBackInside) {
  struct Case {
    Vector3 at, back;
  };
  // The expected places lie half a metre inside the limit that was crossed: the start wall's near
  // face is at x 3, which gives 2.5, and the back wall's face is at z -4, which gives -3.5. The
  // third case crosses two limits at once and must be corrected on both axes. Only x and z are
  // compared.
  const Case cases[] = {
      {{4.5f, 0, 0}, {2.5f, 0, 0}},       // behind the start wall
      {{-5, 0, 4.6f}, {-5, 0, 3.5f}},     // over the front edge
      {{-30, 1, -6}, {-23.5f, 1, -3.5f}}, // past the far end of the floor and behind the back wall
      {{-5, 0, 1}, {-5, 0, 1}},           // inside: left where it is
  };
  for (const Case& c : cases) {
    GameObject* enemy = engine::Templates::Instantiate("Enemies/Character_PunkGuy", c.at);
    ASSERT_NE(enemy, nullptr);
    t.Step(2);
    // Put back half a metre inside; the fight around it may nudge it a little since.
    const Vector3 now = enemy->transform().position();
    EXPECT_NEAR(now.x, c.back.x, 0.4f) << c.at.x << ", " << c.at.z;
    EXPECT_NEAR(now.z, c.back.z, 0.4f) << c.at.x << ", " << c.at.z;
    // The enemy is removed and a frame is run before the next one is placed, so that the cases do
    // not crowd one another.
    engine::Destroy(enemy);
    t.Step();
  }
}

// Wedged against a wall or landed on a head, a fighter on top of another is slid off it.
TEST_F(WalledLevelTest, AFighterOnTopOfAnotherSlidesOffToTheFloor) {
  GameObject* hero = GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  const Vector3 at = hero->transform().position();
  // Starts the enemy 1.9 m above the hero's feet, so that it comes down on him. Two seconds later
  // it has to be near floor height and more than half a metre to the side of where the hero stood,
  // so merely sinking through him would not pass.
  GameObject* above = engine::Templates::Instantiate("Enemies/Character_PunkGuy", at + Vector3{0, 1.9f, 0});
  ASSERT_NE(above, nullptr);
  t.StepSeconds(2);
  const Vector3 now = above->transform().position();
  EXPECT_LT(now.y, 0.2f) << "still up on the hero";
  EXPECT_GT(std::hypot(now.x - at.x, now.z - at.z), 0.5f);
}

TEST_F(WalledLevelTest, AnEnemyLeftInAnAttackWithNoEndIsMadeReadyAfterTenSeconds) {
  EnemyAI* enemy = FirstEnemy();
  ASSERT_NE(enemy, nullptr);
  // Its own logic stopped and its pending calls dropped, nothing but the guard ends the attack.
  enemy->SetEnabled(false);
  enemy->enemyState = UNITSTATE::ATTACK;
  enemy->CancelInvoke("Ready");
  // The checks at 9.5 and 10.5 seconds bracket the ten-second limit: the attack must not be cut
  // short before it and must be over soon after it.
  t.StepSeconds(9.5);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::ATTACK);
  t.StepSeconds(1);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::IDLE);

  // The AI is still switched off, so a change of state would again have to come from the guard.
  // Twelve seconds is past the limit that ended the attack.
  enemy->enemyState = UNITSTATE::DEFEND;
  t.StepSeconds(12);
  EXPECT_EQ(enemy->enemyState, UNITSTATE::DEFEND) << "holding a block may last";
}

// The highest point of a unit's drawn figure above its feet.
float FigureTop(const GameObject& unit) {
  std::vector<engine::DrawPart> parts;
  unit.GetComponentInChildren<engine::FigureRenderer>()->CollectParts(parts);
  float top = -1e9f;
  // Column 3 of a part's model matrix is its translation, so this measures where the parts'
  // origins are and not their outer surfaces. A figure without parts would keep the very low
  // starting value.
  for (const engine::DrawPart& p : parts) top = std::max(top, p.model.GetColumn3(3).y);
  return top - unit.transform().position().y;
}

// Beaten standing or lying, the enemy falls and lies until it has blinked out, although its switched
// off AI keeps asking for the idle pose every frame.
TEST_F(WalledLevelTest, ADefeatedEnemyLiesOnTheFloorUntilItVanishes) {
  GameObject* hero = GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  for (bool lying : {false, true}) {
    // The enemy of the previous round is gone by now, so the second round, with the enemy lying,
    // gets another one from the same wave.
    EnemyAI* enemy = FirstEnemy();
    ASSERT_NE(enemy, nullptr);
    // The first blow knocks its knife away and lands 0.1 s later.
    if (lying) {
      DamageObject down(1, hero);
      down.knockDown = down.DefenceOverride = true;
      enemy->Hit(down);
      // Waits until the enemy is actually down on the ground, since the state follows some frames
      // after the blow. The frame limit keeps the loop from running on if that never happens, and
      // the check after it then fails.
      for (int i = 0; i < 150 && enemy->enemyState != UNITSTATE::KNOCKDOWNGROUNDED; ++i) t.Step();
      ASSERT_EQ(enemy->enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    } else {
      EXPECT_GT(FigureTop(enemy->gameObject()), 1.5f) << "standing before the last blow";
    }
    DamageObject d(1000, hero);
    d.DefenceOverride = true;
    d.isGroundAttack = lying;
    enemy->Hit(d);
    // Longer than the 0.1 s a knocked-away knife delays the damage, so the enemy is dead in either
    // case.
    t.StepSeconds(0.2);
    ASSERT_TRUE(enemy->isDead) << "lying " << lying;
    t.StepSeconds(1.3);
    // The object is destroyed during the checks that follow. The handle then turns false, where a
    // plain pointer would be left dangling.
    const engine::Handle<GameObject> body(&enemy->gameObject());
    float highest = 0;
    // Samples every frame and keeps the highest value, so standing up for a single frame is enough
    // to fail. The limit of 0.6 m is far below the 1.5 m that a standing figure exceeds.
    for (int i = 0; i < 120 && body; ++i, t.Step()) highest = std::max(highest, FigureTop(*body));
    EXPECT_LT(highest, 0.6f) << "lying " << lying;
    t.StepSeconds(2);
    EXPECT_FALSE(body) << "gone after its blink, lying " << lying;
  }
}

// A missing hero reads as DEATH, so callers can compare the state without checking for null first.
UNITSTATE HeroState() {
  GameObject* hero = GameObject::FindWithTag("Player");
  return hero ? hero->GetComponent<UnitState>()->currentState : UNITSTATE::DEATH;
}

TEST_F(WalledLevelTest, ADefendHeldAsALevelEndsIsNotHeldInTheNextLevel) {
  // No release follows this press, so the button still counts as held when the scene is replaced.
  // The state must not pass to the hero of the newly loaded level.
  InputManager::instance->OnTouchScreenInputEvent("Defend", BUTTONSTATE::PRESS);
  t.Step(3);
  ASSERT_EQ(HeroState(), UNITSTATE::DEFEND);
  EXPECT_TRUE(engine::SceneManager::LoadScene("Level_2_3"));
  t.StepSeconds(1.5);
  EXPECT_NE(HeroState(), UNITSTATE::DEFEND) << "the next level's hero defends with no button held";
}

TEST_F(LevelSceneTest, AMissingFolderIsLoggedAndRegistersNothing) {
  EXPECT_TRUE(content::RegisterLevelScenes(dir / "absent", content_testing::FixtureRefs()).empty());
  EXPECT_TRUE(t.log().Contains("no level folder at"));
}

TEST_F(LevelSceneTest, TheSceneHoldsTheLevelOfItsFile) {
  content::RegisterLevelScenes(dir, content_testing::FixtureRefs());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Level_2_3"));

  ASSERT_TRUE(GameManager::instance);
  const GameManager& manager = *GameManager::instance;
  EXPECT_EQ(manager.thisChapterNumber, 2);
  EXPECT_EQ(manager.thisLevelNumber, 3);
  // Winning level 3 of chapter 2 unlocks level 4 of the same chapter, so the chapter to unlock
  // stays 2.
  EXPECT_EQ(manager.chapterToUnlockOnWin, 2);
  EXPECT_EQ(manager.levelToUnlockOnWin, 4);
  EXPECT_EQ(manager.maxNumberOfCoinRewards, 7);

  const int environment = PhysicsLayers::kEnvironment;
  GameObject* floor = GameObject::FindWithTag("Ground");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->layer, environment);
  GameObject* wall = GameObject::Find("BackWall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->layer, environment);
  EXPECT_NE(wall->GetComponent<engine::MeshRenderer>(), nullptr);
  GameObject* edge = GameObject::Find("FrontEdge");
  ASSERT_NE(edge, nullptr);
  EXPECT_NE(edge->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(edge->GetComponent<engine::MeshRenderer>(), nullptr) << "an invisible edge has no look";
  GameObject* barrel = GameObject::Find("Barrel");
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(barrel->GetComponent<engine::MeshRenderer>()->mesh, engine::PrimitiveKind::Cylinder);

  // The floor and the wall are solid where the file puts them.
  engine::RaycastHit hit;
  // The mask has just the environment layer's bit set, so units and zones on other layers cannot
  // be hit in place of the floor. Cast down from 3 m up, the ray must end at y 0.
  ASSERT_TRUE(engine::Physics::Raycast({-3, 3, 0}, Vector3::down(), 10, 1 << environment, &hit));
  EXPECT_NEAR(hit.point.y, 0, 1e-3);
  // Cast from the middle of the street towards the back, the ray must end on the wall's face at z
  // -4.
  ASSERT_TRUE(engine::Physics::Raycast({-3, 1, 0}, {0, 0, -1}, 10, 1 << environment, &hit));
  EXPECT_NEAR(hit.point.z, -4, 1e-3);

  GameObject* spawn = GameObject::Find("PlayerSpawnPoint");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->transform().position(), (Vector3{2, 0, 0}));

  GameObject* death = GameObject::FindWithTag("Death");
  ASSERT_NE(death, nullptr);
  EXPECT_TRUE(death->GetComponent<engine::BoxCollider>()->isTrigger);
  ASSERT_EQ(death->transform().childCount(), 1);
  EXPECT_EQ(death->transform().children()[0]->gameObject().name, "Spawn");
  EXPECT_EQ(death->transform().children()[0]->position(), (Vector3{-16, 0, 0}));
  GameObject* space = GameObject::FindWithTag("EnemySpace");
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->GetComponent<engine::BoxCollider>()->isTrigger);
  EXPECT_EQ(space->GetComponent<engine::BoxCollider>()->size, (Vector3{4, 4, 8}));

  // A spawner counts only if it has both traits, so a total of 1 also shows that no other spawner
  // was given the pair.
  int bossSpawners = 0;
  for (const EnemySpawner* spawner : engine::World::Current().FindObjectsOfType<EnemySpawner>())
    bossSpawners += spawner->bossTraits.shrugsOffBlows && spawner->bossTraits.keepsTacticWhenHit ? 1 : 0;
  EXPECT_EQ(bossSpawners, 1) << "the axe man's spawner carries its boss traits";

  GameObject* knife = GameObject::Find("PickupKnife01(Clone)");
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->transform().position(), (Vector3{-2, 0.5f, 1}));

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* follow = camera->GetComponentInParent<CameraFollow>();
  ASSERT_NE(follow, nullptr) << "the main camera sits on the follow rig";
  // The street runs towards negative x, so the limit on the right is the smaller number.
  EXPECT_EQ(follow->MaxRight, -20);
  EXPECT_EQ(follow->MinLeft, 0);
  // The spawn point is at x 2, beyond the limit of 0, so the rig has to start at 0 and not above
  // the hero.
  EXPECT_FLOAT_EQ(follow->transform().position().x, 0) << "the rig starts at the spawn point, inside its limits";

  auto level = engine::Assets::Load<content::LevelDef>(content::kLevelAsset);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->waves.size(), 2u);
  EXPECT_EQ(level->camera.maxRight, -20);
  ASSERT_NE(engine::NavMesh::Current(), nullptr);
  Vector3 onMesh;
  // The second query must fail because of its radius: from z -4.5, inside the wall, the nearest
  // floor is at z -4, half a metre away and so out of reach of 0.3 m.
  EXPECT_TRUE(engine::NavMesh::Current()->SamplePosition({-14, 0, 0}, 0.5f, &onMesh));
  EXPECT_FALSE(engine::NavMesh::Current()->SamplePosition({-10, 0, -4.5f}, 0.3f, &onMesh))
      << "the wall is no floor";
}

TEST_F(WalledLevelTest, TheBossWallsStandOnceTheHeroWalksIntoTheArena) {
  GameObject* trigger = GameObject::Find("BossArenaTrigger");
  ASSERT_NE(trigger, nullptr);
  // The walls are reached through the trigger's own reference, which is also what it switches on.
  GameObject* walls = trigger->GetComponent<EnableAreaColliders>()->enableObject.Get();
  ASSERT_NE(walls, nullptr);
  EXPECT_FALSE(walls->activeSelf()) << "no walls before the boss fight";
  GameObject* hero = GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  // Puts the hero straight into the trigger's area; the few frames after it give physics time to
  // report the contact.
  hero->transform().SetPosition({-19, 0, 0});
  t.Step(3);
  EXPECT_TRUE(walls->activeSelf());
  EXPECT_FALSE(trigger->activeSelf()) << "the trigger fires once";
  EXPECT_EQ(walls->transform().childCount(), 1);
}

// The fixture level with its end set to open another scene instead of a win.
class LevelWithNextSceneTest : public LevelSceneTest {
 protected:
  void Enter(const std::string& nextScene) {
    std::string text = content_testing::kLevelText;
    // A replaced length of 0 makes this an insertion: the new key goes in front of maxCoinRewards
    // and the rest of the text is kept.
    text.replace(text.find(R"("maxCoinRewards")"), 0, R"("loadNewLevel": ")" + nextScene + R"(", )");
    EnterLevel(text);
    t.StepSeconds(1.5);
  }
};

TEST_F(LevelWithNextSceneTest, TheLastWaveClearedOpensTheNamedSceneOrWinsWhenThereIsNone) {
  struct Case {
    const char* next;
    bool opened;
  };
  // Level_1_2 comes with the game's content, which EnterLevel registers, so it can be opened.
  // Level_9_9 does not exist, so the level must fall back to a win.
  for (const Case c : {Case{"Level_1_2", true}, Case{"Level_9_9", false}}) {
    Enter(c.next);
    // Keeps hold of this level's own manager. The instance is a different object once another
    // scene has opened, and comparing the two tells whether the scene was replaced.
    engine::Handle<GameManager> first = GameManager::instance;
    ASSERT_TRUE(first && EnemyWaveSystem::ins);
    // Runs the end of the level directly, without beating its waves first.
    EnemyWaveSystem::ins->StartCoroutine(EnemyWaveSystem::ins->LevelComplete());
    t.StepSeconds(3);
    ASSERT_TRUE(GameManager::instance);
    if (c.opened) {
      EXPECT_FALSE(first) << "the level's scene is gone";
      EXPECT_EQ(GameManager::instance->thisChapterNumber, 1);
      EXPECT_EQ(GameManager::instance->thisLevelNumber, 2);
    } else {
      EXPECT_TRUE(first->gameOver) << "won, for want of the scene to go on to";
    }
  }
}

// The fixture level with a move trigger in the first wave's area, whose enemies stand still and are
// told to walk a metre on when their wave starts.
class LevelWithWalksTest : public LevelSceneTest {
 protected:
  LevelWithWalksTest() {
    std::string text = content_testing::kLevelText;
    text.replace(text.find(R"("maxCoinRewards")"), 0,
                 R"("moveTriggers": [{"center": [-1, 1, 0], "size": [1, 2, 8], "moveTo": [-7, 0, 0]}], )");
    // Each of the two enemies gets a target one metre further along x than its own position, such
    // as -5 to -4. Standing still as their tactic keeps the fight from moving them, so what is
    // measured is the walk alone.
    text.replace(text.find(R"("positions": [[-5, 0, 1], [-6, 0, -1]])"), 0,
                 R"("walkTo": [[-4, 0, 1], [-5, 0, -1]], "tactic": "STANDSTILL", )");
    EnterLevel(text);
  }
};

TEST_F(LevelWithWalksTest, AnEnemyToldToWalkOnReachesItsPlaceTwoSecondsAfterItsWaveStarts) {
  t.StepSeconds(1.1);  // the first wave is out
  std::vector<EnemyAI*> walkers;
  for (const auto& handle : *EnemyManager::enemyList)
    if (GameObject* o = handle.Get(); o && o->activeInHierarchy()) walkers.push_back(o->GetComponent<EnemyAI>());
  ASSERT_EQ(walkers.size(), 2u);
  const float startX = walkers[0]->transform().position().x;
  t.StepSeconds(1);
  // One second is half of the two-second walk, so an even pace puts the enemy midway: starting at
  // x -5 and bound for -4, it should be near -4.5. A jump to the target or a late start would miss
  // this.
  EXPECT_NEAR(walkers[0]->transform().position().x, startX + (-4 - startX) / 2, 0.15f) << "halfway";
  t.StepSeconds(1.1);
  const Vector3 places[] = {{-4, 0, 1}, {-5, 0, -1}};
  for (size_t i = 0; i < walkers.size(); ++i) {
    const Vector3 at = walkers[i]->transform().position();
    EXPECT_NEAR(at.x, places[i].x, 0.05f);
    EXPECT_NEAR(at.z, places[i].z, 0.05f);
    EXPECT_FALSE(walkers[i]->GetComponent<LerpObject>()->enabled()) << "the walk is over";
  }
}

TEST_F(LevelWithWalksTest, AUnitWalkingIntoAMoveTriggerIsPutAtItsMarkersX) {
  t.StepSeconds(1.5);
  GameObject* hero = GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  // The trigger spans x -1.5 to -0.5, so this lands the hero in its middle. He must take the
  // marker's x of -7 but not its z of 0.
  hero->transform().SetPosition({-1, 0, 2});
  t.Step(3);
  EXPECT_NEAR(hero->transform().position().x, -7, 0.2f);
  EXPECT_NEAR(hero->transform().position().z, 2, 0.2f) << "its depth is kept";
}

// The fixture level with a third fighter in the first wave who holds a punk back until it is hurt.
class LevelWithSummonsTest : public LevelSceneTest {
 protected:
  LevelWithSummonsTest() {
    std::string text = content_testing::kLevelText;
    // Inserted in front of the punk's spawner, the new one becomes the first of its wave. The line
    // breaks inside the raw string are plain white space to JSON.
    text.replace(text.find(R"({"enemy": "Character_PunkGuy", "preset": "NOVICE")"), 0,
                 R"({"enemy": "Character_Gangster", "rank": 2, "positions": [[-3, 0, 0]],
                     "summons": {"atHealth": 50, "waitAt": [-7, 0, 0],
                                 "spawners": [{"enemy": "Character_PunkGuy", "positions": [[-6, 0, 2]]}]}}, )");
    EnterLevel(text);
    t.StepSeconds(1.5);
  }
};

TEST_F(LevelWithSummonsTest, AHurtBossCallsTheEnemiesItHeldBackAndStepsBackToWait) {
  auto* boss = engine::World::Current().FindObjectOfType<CallEnemyOnHealthChange>();
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->enemies.size(), 1u);
  GameObject* called = boss->enemies.front().Get();
  ASSERT_NE(called, nullptr);
  EXPECT_FALSE(called->activeSelf()) << "held back while the boss is unhurt";
  for (const EnemyWave& wave : EnemyWaveSystem::ins->EnemyWaves)
    for (const auto& slot : wave.EnemyList) EXPECT_NE(slot.Get(), called) << "the called belong to no wave";
  // Health is set directly to 40, below the atHealth of 50, so the summons is triggered without a
  // blow that could knock the boss about.
  boss->GetComponent<HealthSystem>()->CurrentHp = 40;
  t.Step(2);
  EXPECT_TRUE(called->activeSelf());
  // Leaves time for the walk back from around x -3, where the boss was placed, to its waiting
  // place at -7. The called enemy is still alive then, so the boss must still be waiting.
  t.StepSeconds(5.5);
  EXPECT_TRUE(boss->walkedBack);
  EXPECT_NEAR(boss->transform().position().x, -7, 0.3f);
  EXPECT_TRUE(boss->waiting) << "until the called are gone";
}

}  // namespace
