/*
 * Checks that the enemy name list loads, that each kind of bad list is refused with the file and
 * field at fault, and that a bad list does not stop enemy templates from being registered. The
 * first two tests use the reader alone; the last runs the whole registration on a damaged copy of
 * the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/data/enemy_names.h"
#include "content/data/enemy_names_loader.h"
#include "content/templates/enemy_content.h"
#include "engine/core/data_file.h"
#include "engine/scene/templates.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

TEST(EnemyNamesData, TheShippedListLoads) {
  auto loaded = engine::LoadDataFile(std::filesystem::path(BRAWLER_DATA_DIR) / content::kEnemyNamesFile,
                                     content::ReadEnemyNames);
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front();
  // Pins the length and first name, so editing the shipped list means updating both.
  EXPECT_EQ(loaded.value->size(), 18u);
  EXPECT_EQ(loaded.value->front(), "Brick");
}

TEST(EnemyNamesData, BadListsAreNamedByFileAndField) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"names": []})", "data/enemy_names.json: names: needs at least one name"},
      {R"({"names": ["Brick", ""]})", "data/enemy_names.json: names[1]: must not be empty"},
      {R"({"names": ["Brick", "  "]})", "data/enemy_names.json: names[1]: holds nothing but blanks"},
      {R"({"names": ["Brick", "Vin\nnie"]})", "data/enemy_names.json: names[1]: a name fits on one line"},
      {R"({"names": ["Brick", "Vin\u0008nie"]})",
       "data/enemy_names.json: names[1]: holds the control character U+0008 at byte 3"},
      {R"({"names": ["Brick", 7]})", "data/enemy_names.json: names[1]: expected text, found the integer 7"},
      {R"({"names": "Brick"})", R"(data/enemy_names.json: names: expected an array, found text "Brick")"},
      {R"({"names": ["Brick"], "names": ["Moxie"]})", R"(data/enemy_names.json: duplicate key "names")"},
      {R"({"name": ["Brick"]})", R"(data/enemy_names.json: missing required field "names")"},
      {"Brick\nVinnie\n",
       "data/enemy_names.json: line 1, column 1: syntax error while parsing value - invalid literal"},
  };
  for (const Case& c : cases) {
    auto loaded = engine::LoadDataText<std::vector<std::string>>(c.text, "data/enemy_names.json",
                                                                 content::ReadEnemyNames);
    EXPECT_FALSE(loaded.ok()) << c.text;
    ASSERT_FALSE(loaded.errors.empty()) << c.text;
    EXPECT_EQ(loaded.errors.front(), c.error) << c.text;
  }
}

// A bad names file is reported, and the enemies are still made, without names.
TEST(EnemyNamesData, WithABadNamesFileTheEnemiesAreStillRegistered) {
  testing_support::TestWorld t;
  const testing_support::TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  // Copying the whole folder leaves the names file as the only thing wrong, so exactly one error
  // is expected.
  std::filesystem::copy(BRAWLER_DATA_DIR, data, std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // registration reads it.
  std::ofstream(data / content::kEnemyNamesFile, std::ios::trunc) << R"({"names": ["Brick", ""]})";
  const std::vector<std::string> errors = content::RegisterEnemyTemplates(data);
  EXPECT_EQ(errors, std::vector<std::string>{(data / content::kEnemyNamesFile).string() +
                                             ": names[1]: must not be empty"});
  for (std::string_view enemy : content::kEnemyNames)
    EXPECT_TRUE(engine::Templates::Exists(content::EnemyTemplateName(enemy))) << enemy;
}

}  // namespace
