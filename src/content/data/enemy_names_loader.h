#pragma once

#include <string>
#include <vector>

#include "engine/core/data_reader.h"

namespace content {

// Fills names from the enemy names file's root object ({"names": ["Brick", ...]}): at least one name,
// each a non-blank text on one line.
bool ReadEnemyNames(engine::DataReader& reader, std::vector<std::string>& names);

}  // namespace content
