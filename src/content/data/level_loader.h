#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/level_def.h"
#include "engine/core/data_file.h"
#include "engine/core/data_reader.h"

namespace content {

// The names a level file may refer to besides the enemy characters and weapons of enemy_names.h.
struct LevelRefs {
  std::vector<std::string> pickUpTemplates;  // templates a level may place as pick-ups

  // The pick-ups of the weapon name map in dataDir/weapons.json, plus every registered template.
  static LevelRefs ForData(const std::filesystem::path& dataDir);
};

// Reads a box written inline in the object that holds it: "center" and "size" (edges above 0).
void ReadBoxFields(engine::DataReader& r, LevelBox& out);

// Adds "path: message" to out when a place or a box of the level lies outside its bounds.
void CheckInside(const LevelDef& level, const std::string& path, engine::Vector3 p,
                 std::vector<std::string>& out);
void CheckInside(const LevelDef& level, const std::string& path, const LevelBox& box,
                 std::vector<std::string>& out);

// Fills a level from the root object of its file; geometry problems are reported as field errors.
bool ReadLevel(engine::DataReader& r, LevelDef& out, const LevelRefs& refs);
// Loads a level file; a file named Level_{c}_{l}.json must hold chapter c and level l.
engine::LoadResult<LevelDef> LoadLevel(const std::filesystem::path& path, const LevelRefs& refs);
// Loads a level from JSON text; name stands for the file in messages.
engine::LoadResult<LevelDef> LoadLevelText(std::string_view text, const std::string& name,
                                           const LevelRefs& refs);

// The problems of a level's layout, each as "field path: message": boxes and positions outside the
// bounds, waves out of the order of play, spawner slots that clash, positions that do not match counts.
std::vector<std::string> CheckLevelGeometry(const LevelDef& level);

}  // namespace content
