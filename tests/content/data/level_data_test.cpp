#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content/content.h"
#include "content/data/enemy_names.h"
#include "content/scenes/level_scene.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

using content::LevelDef;
using engine::Vector3;

namespace {

const std::filesystem::path kData = BRAWLER_DATA_DIR;

// Every level file of the game, loaded against the game's own names.
std::map<std::string, LevelDef> ShippedLevels() {
  testing_support::TestWorld t;
  const content::LevelRefs refs = content::LevelRefs::ForData(kData);
  std::map<std::string, LevelDef> levels;
  for (const auto& entry : std::filesystem::directory_iterator(kData / "levels")) {
    auto loaded = content::LoadLevel(entry.path(), refs);
    for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
    if (loaded.ok()) levels.emplace(loaded.value->SceneName(), *loaded.value);
  }
  return levels;
}

TEST(LevelDataTest, EveryLevelFileLoadsAndGetsItsScene) {
  testing_support::TestWorld t;
  const std::filesystem::path data = BRAWLER_DATA_DIR;
  // Registered the way the game does it, after the enemy templates the levels need.
  EXPECT_TRUE(content::RegisterAll(data).empty());
  for (const char* scene : {"Level_0_1", "Level_0_2", "Level_0_3", "Level_1_1", "Level_1_2", "Level_1_3",
                            "Level_1_4", "Level_1_5"})
    EXPECT_TRUE(engine::SceneManager::Get().HasBuilder(scene)) << scene;
  for (const engine::LogLine& line : t.log().lines()) ADD_FAILURE() << line.text;
}

TEST(LevelDataTest, EachWinUnlocksTheNextLevelInPlayOrder) {
  const std::map<std::string, LevelDef> levels = ShippedLevels();
  const std::pair<std::string, std::string> chain[] = {
      {"Level_0_1", "Level_0_2"}, {"Level_0_2", "Level_0_3"}, {"Level_0_3", "Level_1_1"},
      {"Level_1_1", "Level_1_2"}, {"Level_1_2", "Level_1_3"}, {"Level_1_3", "Level_1_4"},
      {"Level_1_4", "Level_1_5"}, {"Level_1_5", "Level_1_6"}};
  for (const auto& [from, to] : chain) {
    ASSERT_TRUE(levels.contains(from)) << from;
    const LevelDef& level = levels.at(from);
    EXPECT_EQ(content::LevelSceneName(level.chapterToUnlockOnWin, level.levelToUnlockOnWin), to) << from;
  }
}

// The tutorial's second level counts on a sixth wave (the suicide bomber's); chapter 1 brings every
// special enemy kind at least once.
TEST(LevelDataTest, TheLevelsHoldTheWavesAndEnemiesThePlayCountsOn) {
  const std::map<std::string, LevelDef> levels = ShippedLevels();
  ASSERT_TRUE(levels.contains("Level_0_2"));
  EXPECT_GE(levels.at("Level_0_2").waves.size(), 6u);
  std::set<std::string> chapterOne;
  for (const auto& [name, level] : levels)
    if (level.chapter == 1)
      for (const content::WaveDef& wave : level.waves)
        for (const content::SpawnerDef& spawner : wave.spawners) chapterOne.insert(spawner.enemy);
  for (const char* kind :
       {"Character_AxeMan", "Character_Bomber", "Character_Crate_Seeker", "Character_MercenaryMale_Bomber"})
    EXPECT_TRUE(chapterOne.contains(kind)) << kind;
}

// A story line or a speaker whose term no language has would show the bare term on the panel.
TEST(LevelDataTest, EveryStoryLineAndSpeakerOfTheLevelsIsTranslated) {
  engine::Translations translations;
  ASSERT_TRUE(translations.LoadFolder((kData / "i18n").string()));
  int lines = 0;
  for (const auto& [name, level] : ShippedLevels())
    for (const content::DialogTriggerDef& trigger : level.dialogTriggers)
      for (const content::DialogLineDef& line : trigger.lines) {
        ++lines;
        std::string text;
        for (const std::string& term : {line.dialog, line.alternateDialog}) {
          if (!term.empty()) {
            EXPECT_TRUE(translations.TryGet("story/" + term, text)) << name << ": " << term;
          }
        }
        if (!line.speakerName.empty()) {
          EXPECT_TRUE(translations.TryGet("names/" + line.speakerName, text)) << name << ": " << line.speakerName;
        }
      }
  EXPECT_GE(lines, 10) << "the chapter's story";
}

TEST(LevelDataTest, EveryWaveAndEveryEnemyCanBeReachedFromTheSpawnPoint) {
  for (const auto& [name, level] : ShippedLevels()) {
    testing_support::TestWorld t;
    engine::World::Current().BeginBuild();
    content::BuildLevel(level);
    engine::World::Current().EndBuild();
    const engine::NavMesh* mesh = engine::NavMesh::Current();
    ASSERT_NE(mesh, nullptr) << name;
    const float floorTop = level.floor.box.max().y;
    auto reachable = [&](Vector3 target) {
      Vector3 onMesh;
      if (!mesh->SamplePosition({target.x, floorTop, target.z}, 1.0f, &onMesh)) return false;
      return mesh->FindPath(level.spawnPoint, onMesh).status == engine::NavPathStatus::Complete;
    };
    for (size_t w = 0; w < level.waves.size(); ++w) {
      const content::WaveDef& wave = level.waves[w];
      EXPECT_TRUE(reachable(wave.area.center)) << name << " waves[" << w << "]";
      for (const content::SpawnerDef& spawner : wave.spawners)
        for (Vector3 p : spawner.positions)
          EXPECT_TRUE(reachable(p)) << name << " waves[" << w << "] " << spawner.enemy << " at " << p.x
                                    << ", " << p.z;
    }
  }
}

// The street ends at the walls across it: the nearest crossing wall on either side of the spawn
// point stands on the floor, so nobody walks off the end of the level.
TEST(LevelDataTest, TheWallsAcrossTheStreetStandOnItsFloor) {
  for (const auto& [name, level] : ShippedLevels()) {
    const content::LevelBox& floor = level.floor.box;
    const content::SolidDef* nearest[2] = {nullptr, nullptr};  // at smaller x, at larger x
    for (const content::SolidDef& wall : level.walls) {
      const bool crossing = wall.box.min().z <= floor.min().z && wall.box.max().z >= floor.max().z;
      if (!crossing) continue;
      const bool larger = wall.box.center.x > level.spawnPoint.x;
      const content::SolidDef*& side = nearest[larger];
      if (!side || std::abs(wall.box.center.x - level.spawnPoint.x) < std::abs(side->box.center.x - level.spawnPoint.x))
        side = &wall;
    }
    for (const content::SolidDef* wall : nearest) {
      ASSERT_NE(wall, nullptr) << name << ": the street is open at one end";
      EXPECT_TRUE(wall->box.max().x >= floor.min().x && wall->box.min().x <= floor.max().x)
          << name << ": " << wall->name << " stands off the floor";
    }
  }
}

// A wave's enemies start inside its area and clear of the barriers at both of its ends, and no
// pick-up lies inside a barrier.
TEST(LevelDataTest, EnemiesAndPickUpsLieClearOfTheWaveBarriers) {
  constexpr float kClearance = 1.4f;  // the barrier's half thickness and a unit's radius, with room
  for (const auto& [name, level] : ShippedLevels())
    for (size_t w = 0; w < level.waves.size(); ++w) {
      const content::LevelBox& area = level.waves[w].area;
      for (const content::SpawnerDef& spawner : level.waves[w].spawners)
        for (Vector3 p : spawner.positions) {
          EXPECT_TRUE(area.Contains(p)) << name << " waves[" << w << "] " << spawner.enemy;
          EXPECT_GT(p.x - area.min().x, kClearance) << name << " waves[" << w << "] " << spawner.enemy;
          EXPECT_GT(area.max().x - p.x, kClearance) << name << " waves[" << w << "] " << spawner.enemy;
        }
      if (w + 1 == level.waves.size()) continue;  // the last wave bars nothing
      for (const content::PlacedTemplateDef& pickup : level.pickups)
        EXPECT_GT(std::abs(pickup.position.x - area.min().x), kClearance) << name << " " << pickup.templateName;
    }
}

}  // namespace
