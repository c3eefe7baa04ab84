#pragma once

#include "content/data/level_objects_def.h"

namespace content {

// Builds a level's traps, breakable and loose props, training dummies and health pick-ups.
void BuildLevelObjects(const LevelObjectsDef& objects);

}  // namespace content
