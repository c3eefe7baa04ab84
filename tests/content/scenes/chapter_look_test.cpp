#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/data/level_def.h"
#include "content/scenes/shipped_level_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/assets.h"
#include "screens/chapter_select/chapter_data_handler.h"

namespace content_testing {
namespace {

// What a fight of a level looks like as built: its floor, its sky and its light.
struct BuiltLook {
  engine::Color floor, sky, light;
  int sceneryPieces = 0;
};

BuiltLook LookOfTheLevelInPlay() {
  BuiltLook look;
  if (engine::GameObject* floor = engine::GameObject::FindWithTag(content::kGroundTag))
    look.floor = floor->GetComponent<engine::MeshRenderer>()->sharedMaterial->color;
  if (engine::Camera* camera = engine::Camera::main()) look.sky = camera->backgroundColor;
  look.light = engine::RenderSettings::Current().lightColor;
  if (engine::GameObject* scenery = engine::GameObject::Find("ChapterScenery"))
    look.sceneryPieces = static_cast<int>(scenery->GetComponentsInChildren<engine::MeshRenderer>().size());
  return look;
}

const ChapterLook& AssetLook(int chapter) {
  static const auto chapters = engine::Assets::Load<ChapterDataHandler>(ChapterDataHandler::kAssetName);
  return *chapters->ChapterData[static_cast<size_t>(chapter)].look;
}

// A screenshot of any fight tells its chapter: floor, sky and light come from the chapter, and each
// chapter's differ from every other's; each level stands before its setting's scenery.
TEST_F(ShippedLevelTest, EachChapterDressesItsLevelsInItsOwnLook) {
  const char* levels[] = {"Level_1_1", "Level_2_1", "Level_3_1", "Level_4_1"};
  std::vector<BuiltLook> built;
  for (const char* level : levels) {
    Enter(level);
    built.push_back(LookOfTheLevelInPlay());
    const ChapterLook& expected = AssetLook(static_cast<int>(built.size()));
    EXPECT_EQ(built.back().floor, expected.floorColor) << level;
    EXPECT_EQ(built.back().sky, expected.skyColor) << level;
    EXPECT_EQ(built.back().light, expected.lightColor) << level;
    EXPECT_GT(built.back().sceneryPieces, 10) << level;
  }
  for (size_t a = 0; a < built.size(); ++a)
    for (size_t b = a + 1; b < built.size(); ++b) {
      EXPECT_NE(built[a].floor, built[b].floor) << levels[a] << " and " << levels[b];
      EXPECT_NE(built[a].sky, built[b].sky) << levels[a] << " and " << levels[b];
    }
}

// Out of a level the scene is lit as by default again, so a menu is never lit like the last chapter.
TEST_F(ShippedLevelTest, LeavingALevelTakesItsChaptersLightAway) {
  Enter("Level_4_1");
  ASSERT_EQ(engine::RenderSettings::Current().lightColor, AssetLook(4).lightColor);
  ASSERT_TRUE(engine::SceneManager::LoadScene("MainMenu"));
  t.StepSeconds(0.5);
  EXPECT_EQ(engine::RenderSettings::Current().lightColor, engine::RenderSettings{}.lightColor);
  EXPECT_EQ(engine::RenderSettings::Current().ambientColor, engine::RenderSettings{}.ambientColor);
}

// A chapter the asset gives no look leaves its levels their own colours, and the log says so.
TEST_F(ShippedLevelTest, ALevelWhoseChapterHasNoLookKeepsItsOwnColours) {
  auto chapters = std::make_shared<ChapterDataHandler>(
      *engine::Assets::Load<ChapterDataHandler>(ChapterDataHandler::kAssetName));
  chapters->ChapterData[1].look.reset();
  engine::Assets::Register<ChapterDataHandler>(ChapterDataHandler::kAssetName, chapters);
  Enter("Level_1_1");
  const auto level = engine::Assets::Load<content::LevelDef>(content::kLevelAsset);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(LookOfTheLevelInPlay().floor, level->floor.color);
  EXPECT_EQ(LookOfTheLevelInPlay().sceneryPieces, 0);
  EXPECT_TRUE(t.log().Contains("Level_1_1: chapter 1 has no look in the chapter asset; the level keeps its own colours"));
}

}  // namespace
}  // namespace content_testing
