/*
 * Takes the game from its boot scene to the main menu and presses the first hero's button, once
 * with intact data and once with a damaged enemy animation file. Content has to be registered
 * before the boot scene is loaded; after that the tests step game time, because the menu, the
 * loading screen and the level appear over many frames. The outcome is read from the scene
 * manager, the static game state and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/content.h"
#include "core/flow/game_manager.h"
#include "core/flow/loading.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

// From a fresh installation: start-up shows the main menu's hero pick; picking a hero enters the
// tutorial's first level through the loading screen.
TEST(FirstLaunch, TheMainMenuLeadsIntoTheFirstTutorialLevel) {
  testing_support::TestWorld t;
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
  t.StepSeconds(6);
  ASSERT_TRUE(engine::SceneManager::GetSceneByName("MainMenu").valid());
  engine::GameObject* pick = engine::GameObject::Find("Hero1Button");
  ASSERT_NE(pick, nullptr);
  pick->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(GameConstants::selectedHero.Get(), "Mark");
  // This moment falls while the loading screen is still up; one second later the level must have
  // replaced it.
  t.StepSeconds(1.1);
  EXPECT_TRUE(Loading::instance) << "the loading screen covers the load";
  t.StepSeconds(1);
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level_0_1").valid());
  ASSERT_NE(GameManager::instance.Get(), nullptr);
  EXPECT_EQ(GameManager::instance->thisChapterNumber, 0);
  EXPECT_EQ(GameManager::instance->thisLevelNumber, 1);
  EXPECT_FALSE(Loading::instance) << "the level removed its loading screen";
}

// With the enemies' animation file damaged no enemy can be made: the levels refuse to open rather
// than start empty and count as won.
TEST(FirstLaunch, WithADamagedEnemyFileTheLevelIsNotEnteredAndNothingIsSaved) {
  testing_support::TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  std::filesystem::copy(BRAWLER_DATA_DIR, data, std::filesystem::copy_options::recursive);
  // Truncating the copied file leaves JSON that stops after a key, so it cannot be parsed, while
  // the data folder it was copied from stays intact.
  std::ofstream(data / "animation" / "enemy.json", std::ios::trunc) << "{ \"name\": ";
  testing_support::TestWorld t;
  // Registration reports the damage in its result, yet the boot scene and the menu still have to
  // open.
  EXPECT_FALSE(content::RegisterAll(data).empty());
  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
  t.StepSeconds(6);
  ASSERT_TRUE(engine::SceneManager::GetSceneByName("MainMenu").valid());
  engine::GameObject::Find("Hero1Button")->GetComponent<engine::Button>()->Press();
  t.StepSeconds(3);
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level_0_1").valid());
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("MainMenu").valid()) << "the player stays in the menu";
  EXPECT_FALSE(Loading::instance) << "no loading screen is left over the menu";
  EXPECT_TRUE(t.log().Contains("level Level_0_1 cannot be entered"));
  EXPECT_FALSE(GameConstants::GetLevelComplete(0, 1));
}

}  // namespace
