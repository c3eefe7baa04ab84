/*
 * Fills the game's registries with pictures, templates and scenes, partly from files in a data
 * folder. RegisterAll runs the steps in a fixed order, because later ones use what earlier ones
 * loaded or registered. Problems are collected as text instead of stopping the run, so one call
 * reports the failures of several loaders.
 */
#include "content/content.h"

#include <cstdlib>

#include "combat/units/figure_moves.h"
#include "combat/units/physics_layers.h"
#include "content/data/catalogue_loader.h"
#include "content/data/chapter_loader.h"
#include "content/data/daily_login_loader.h"
#include "content/data/level_loader.h"
#include "content/data/rewards_loader.h"
#include "content/sandbox/fight_rig.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/chapter_select_scene.h"
#include "content/scenes/garage_scene.h"
#include "content/scenes/daily_login_scene.h"
#include "content/scenes/language_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/level_tutorial.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/reward_scene.h"
#include "content/scenes/store_scene.h"
#include "content/scenes/mystery_box_scene.h"
#include "content/scenes/store_link_scenes.h"
#include "content/templates/audio_player_content.h"
#include "content/templates/boss_content.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/daily_pictures.h"
#include "content/templates/dialogs_content.h"
#include "content/templates/end_screens_content.h"
#include "content/templates/enemy_content.h"
#include "content/templates/game_pictures.h"
#include "content/templates/game_settings_content.h"
#include "content/templates/hero_content.h"
#include "content/templates/level_ui_content.h"
#include "content/templates/reward_pictures.h"

namespace content {

// The environment variable wins over the folder set at build time; an empty value counts as not
// set.
std::filesystem::path DataFolder() {
  if (const char* overridden = std::getenv("BRAWLER_DATA"); overridden && *overridden) return overridden;
  return BRAWLER_DATA_DIR;
}

// An empty result means that none of the collecting steps reported a problem. Level problems are
// logged instead and do not appear in it.
std::vector<std::string> RegisterAll(const std::filesystem::path& dataDir) {
  PhysicsLayers::Register();
  RegisterGamePictures();
  RegisterEndScreenPictures();
  RegisterRewardPictures();
  RegisterDailyPictures();
  FigureMoves::Register();
  std::vector<std::string> errors = RegisterGameSettings(dataDir);
  // The returned list lives until the loop ends, so its strings can be moved out instead of
  // copied.
  for (std::string& e : RegisterAudioPlayerTemplate(dataDir)) errors.push_back(std::move(e));
  auto catalogue = LoadCatalogue(dataDir);
  // The hero templates are built from the loaded catalogue, so they need it to be valid. Enemy and
  // boss templates sit in the same branch: a catalogue that fails to load leaves them unregistered
  // too, while the scenes below are still registered.
  if (catalogue.ok()) {
    RegisterCatalogue(*catalogue.value);
    for (std::string& e : RegisterHeroTemplates(*catalogue.value, dataDir)) errors.push_back(std::move(e));
    for (std::string& e : RegisterEnemyTemplates(dataDir)) errors.push_back(std::move(e));
    RegisterBossTemplates();
  } else {
    for (std::string& e : catalogue.errors) errors.push_back(std::move(e));
  }
  RegisterFightRig();
  RegisterLevelUi();
  RegisterDialogsTemplate();
  RegisterTutorialPictures();
  RegisterBootScene(dataDir);
  RegisterLoadingScene();
  RegisterMenuScenes();
  // A chapter error is added to the list but does not keep the chapter select scene from being
  // registered; the reward and daily login tables below are treated the same way.
  for (std::string& e : RegisterChapters(dataDir)) errors.push_back(std::move(e));
  RegisterChapterSelectScene();
  RegisterMainMenuScenes();
  RegisterGarageScene();
  RegisterLanguageScene();
  RegisterStoreLinkScenes();
  for (std::string& e : RegisterRewardTables(dataDir)) errors.push_back(std::move(e));
  RegisterRewardScene();
  RegisterStoreScene();
  for (std::string& e : RegisterDailyLoginDays(dataDir)) errors.push_back(std::move(e));
  RegisterDailyLoginScene();
  RegisterMysteryBoxScene();
  // Levels last: their references are checked against the templates registered above. A level with
  // problems logs them and gets no scene.
  RegisterLevelScenes(dataDir / "levels", LevelRefs::ForData(dataDir));
  return errors;
}

}  // namespace content
