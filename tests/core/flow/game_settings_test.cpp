/*
 * Reads game settings through ReadGameSettings, first from the real settings.json and then from
 * short JSON texts with one bad entry each, and compares the complete error list.
 */
#include "core/flow/game_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/data_file.h"

namespace {

TEST(GameSettingsData, TheShippedFileLoads) {
  auto loaded =
      engine::LoadDataFile(std::filesystem::path(BRAWLER_DATA_DIR) / "settings.json", ReadGameSettings);
  // A failure has to stop the test here, because the next line dereferences the loaded value.
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front();
  EXPECT_FLOAT_EQ(loaded.value->timeScale, 1.0f);
}

TEST(GameSettingsData, ImpossibleValuesAreNamedByFileAndField) {
  struct Case {
    const char* text;
    const char* error;
  };
  // 1e308 fits a double but not a float, and the message still shows it as written, so the range
  // is checked before any narrowing.
  const Case cases[] = {
      {R"({"timeScale": 0})", "data/settings.json: timeScale: 0 is below the minimum 0.01"},
      {R"({"timeScale": -1})", "data/settings.json: timeScale: -1 is below the minimum 0.01"},
      {R"({"timeScale": 1e308})", "data/settings.json: timeScale: 1e+308 is above the maximum 10"},
      {R"({"framerate": 0})", "data/settings.json: framerate: 0 is below the minimum 1"},
      {R"({"MusicVolume": 1.5})", "data/settings.json: MusicVolume: 1.5 is above the maximum 1"},
      {R"({"timeServerUrl": ""})", "data/settings.json: timeServerUrl: must not be empty"},
      {R"({"storePackageId": " "})", "data/settings.json: storePackageId: holds nothing but blanks"},
      {R"({"timeScale": 1, "timeScale": 0.5})", R"(data/settings.json: duplicate key "timeScale")"},
  };
  for (const Case& c : cases) {
    auto loaded = engine::LoadDataText(c.text, "data/settings.json", ReadGameSettings);
    EXPECT_FALSE(loaded.ok()) << c.text;
    // Comparing with a one-element list also proves that the fields left out of the text raise no
    // errors of their own.
    EXPECT_EQ(loaded.errors, std::vector<std::string>{c.error}) << c.text;
  }
}

}  // namespace
