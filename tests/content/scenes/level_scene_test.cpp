#include "content/scenes/level_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "combat/camera/camera_follow.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/units/physics_layers.h"
#include "content/level_fixture.h"
#include "content/sandbox/fight_rig.h"
#include "core/flow/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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
  LevelSceneTest()
      : dir(std::filesystem::path(testing::TempDir()) /
            (std::string("levels_") + testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Write("Level_2_3.json", content_testing::kLevelText);
    std::string broken = content_testing::kLevelText;
    broken.replace(broken.find(R"("level": 3)"), 10, R"("level": 5)");
    broken.replace(broken.find(R"("count": 2)"), 10, R"("count": 4)");
    Write("Level_2_5.json", broken);
    Write("notes.json", "{}");
    engine::BulletPhysicsWorld::Install(t.world());
    engine::Templates::Get().Register("PickupKnife01", [] { return GameObject::Create("PickupKnife01"); });
    content::RegisterFightRig();
  }
  ~LevelSceneTest() override { std::filesystem::remove_all(dir); }

  void Write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }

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
  EXPECT_FALSE(engine::SceneManager::LoadScene("Level_2_5"));
  EXPECT_FALSE(engine::SceneManager::LoadScene("Level_9_9"));
  EXPECT_TRUE(engine::SceneManager::LoadScene("Level_2_3"));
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
  ASSERT_TRUE(engine::Physics::Raycast({-3, 3, 0}, Vector3::down(), 10, 1 << environment, &hit));
  EXPECT_NEAR(hit.point.y, 0, 1e-3);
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
  EXPECT_EQ(follow->MaxRight, -20);
  EXPECT_EQ(follow->MinLeft, 0);
  EXPECT_FLOAT_EQ(follow->transform().position().x, 0) << "the rig starts at the spawn point, inside its limits";

  auto level = engine::Assets::Load<content::LevelDef>(content::kLevelAsset);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->waves.size(), 2u);
  EXPECT_EQ(level->camera.maxRight, -20);
  ASSERT_NE(engine::NavMesh::Current(), nullptr);
  Vector3 onMesh;
  EXPECT_TRUE(engine::NavMesh::Current()->SamplePosition({-14, 0, 0}, 0.5f, &onMesh));
  EXPECT_FALSE(engine::NavMesh::Current()->SamplePosition({-10, 0, -4.5f}, 0.3f, &onMesh))
      << "the wall is no floor";
}

}  // namespace
