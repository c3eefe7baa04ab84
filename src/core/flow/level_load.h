#pragma once

#include <string>

#include "engine/core/routine.h"

// The one way into a level: the loading screen goes on top, one frame later the level loads in the
// background as the only scene, the bar moves every frame, and activation is allowed at 0.9. The
// level controller removes the loading screen when the level starts.
class LevelLoad {
 public:
  // "Level_" + chapter + "_" + level.
  static std::string SceneName(int chapter, int level);
  // The sequence as a step routine, for the caller to start on one of its components.
  static engine::Routine Run(int chapter, int level);
};
