#pragma once

#include <string>
#include <vector>

#include "content/data/level_def.h"
#include "engine/core/data_reader.h"

namespace content {

// Reads the level's objects from the level file's own fields: "killBoxes", "swingTraps",
// "barriers", "breakables", "crates", "trainingDummies" and "healthPickups", each optional.
void ReadLevelObjects(engine::DataReader& r, LevelObjectsDef& out);
// Problems of the objects' places in the level, as "field: message".
std::vector<std::string> CheckLevelObjects(const LevelDef& level);

}  // namespace content
