/*
 * Walks the whole data folder and runs each file through the loader chosen for its place and name,
 * turning every reported problem into a test failure. A file that no loader claims fails as well,
 * so new data needs an entry in LoaderOf. Templates are registered first, because level files are
 * checked against them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/data/catalogue_loader.h"
#include "content/data/chapter_loader.h"
#include "content/data/enemy_names_loader.h"
#include "content/data/level_loader.h"
#include "content/templates/audio_player_content.h"
#include "core/flow/game_settings.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/audio/sound_recipe.h"
#include "engine/core/data_file.h"
#include "engine/i18n/translations.h"
#include "engine/services/ads_settings.h"
#include "screens/chapter_select/medal_data.h"
#include "screens/reward/chest_data.h"
#include "screens/store/store_data.h"
#include "screens/daily_login/reward_day_data.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;
using Errors = std::vector<std::string>;
using Loader = std::function<Errors(const fs::path&)>;

// A loader that reads a whole file into a T with read and returns its problems.
template <class T>
Loader Strict(bool (*read)(engine::DataReader&, T&)) {
  // Copies the function pointer, so the loader stays valid after Strict returns. The parsed value
  // is made anew for each file and dropped; only the errors matter.
  return [read](const fs::path& file) {
    T value{};
    Errors errors;
    engine::ReadDataFile(
        file, [&](engine::DataReader& r) { return read(r, value); }, errors);
    return errors;
  };
}

// The loader the game reads a data file with, by its place under data/; nullptr for a file no loader reads.
Loader LoaderOf(const fs::path& relative, const content::LevelRefs& refs) {
  // The generic form uses forward slashes on every platform, which the "i18n/" prefix test relies
  // on.
  const std::string folder = relative.parent_path().generic_string();
  const std::string name = relative.filename().string();
  if (folder == "animation")
    return [](const fs::path& file) { return engine::LoadAnimatorController(file.string()).errors; };
  if (folder == "i18n" || folder.starts_with("i18n/")) return Strict(&engine::Translations::ReadTable);
  // Holds refs by reference, so the caller's refs must outlive the returned loader.
  if (folder == "levels")
    return [&refs](const fs::path& file) { return content::LoadLevel(file, refs).errors; };
  if (name == "sounds.json")
    return [](const fs::path& file) {
      Errors e;
      engine::LoadSoundRecipes(file, e);
      return e;
    };
  if (name == "music.json")
    return [](const fs::path& file) {
      Errors e;
      engine::LoadMusicRecipes(file, e);
      return e;
    };
  // The loader takes the data root, two levels up from the file: data/audio/effects.json would
  // give data.
  if (name == "effects.json")  // its entries are checked against the clips the other two tables make
    return [](const fs::path& file) {
      return content::RegisterAudioPlayerTemplate(file.parent_path().parent_path());
    };
  // From here on the file name alone decides, whatever folder the file is in.
  if (name == "heroes.json") return Strict(ReadHeroes);
  if (name == "accessories.json") return Strict(ReadAccessories);
  if (name == "card_colours.json") return Strict(ReadCardColours);
  if (name == "weapons.json") return Strict(ReadWeapons);
  if (name == "settings.json") return Strict(ReadGameSettings);
  if (name == "ads.json") return Strict(engine::ReadAdsSettings);
  if (name == "enemy_names.json") return Strict(content::ReadEnemyNames);
  if (name == "chests.json") return Strict(ReadChestData);
  if (name == "store.json") return Strict(ReadStoreData);
  if (name == "medals.json") return Strict(ReadMedalData);
  if (name == "daily_login.json") return Strict(ReadDailyLoginDays);
  if (name == "chapters.json")  // its ready levels are checked against the level files beside it
    return [](const fs::path& file) { return content::LoadChapters(file.parent_path()).errors; };
  return nullptr;
}

TEST(EveryDataFile, IsJsonReadByItsStrictLoaderWithoutAProblem) {
  testing_support::TestWorld t;
  // Must come before ForData and the walk, or levels would name templates that are not there yet.
  ASSERT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty()) << "levels refer to the registered templates";
  const content::LevelRefs refs = content::LevelRefs::ForData(BRAWLER_DATA_DIR);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(BRAWLER_DATA_DIR)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), BRAWLER_DATA_DIR);
    ++files;
    EXPECT_EQ(relative.extension(), ".json") << relative;
    const Loader load = LoaderOf(relative, refs);
    // A nullptr from LoaderOf makes an empty function, which must not be called; the walk goes on
    // so that one run lists every unclaimed file.
    if (!load) {
      ADD_FAILURE() << relative << " is read by no loader";
      continue;
    }
    for (const std::string& error : load(entry.path())) ADD_FAILURE() << error;
  }
  // A floor rather than an exact count: 3 + 3 + 3 + 16 + 8 + 4 = 37. It lets files be added, yet
  // fails when the walk finds an empty or partial folder, where the loop alone would pass.
  EXPECT_GE(files, 37) << "3 controllers, 3 audio tables, 3 card tables, 16 languages, 8 levels and 4 more";
}

}  // namespace
