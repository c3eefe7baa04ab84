#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/data/level_def.h"
#include "engine/core/data_reader.h"

namespace content {

// Reads the level file's optional "tutorial" object: "atStart" (steps), "onPress" (action and
// step pairs) and "triggers" (boxes with their "steps" flags, "armedBy", "next" and "snapPos").
void ReadTutorial(engine::DataReader& r, std::optional<TutorialDef>& out);
// Problems of the level's tutorial, as "field: message": outside chapter 0, boxes outside the level,
// a trigger revealing one that does not exist, a step waiting for a wave the level does not have.
std::vector<std::string> CheckTutorial(const LevelDef& level);

}  // namespace content
