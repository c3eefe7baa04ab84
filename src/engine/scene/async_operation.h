#pragma once

#include <functional>
#include <string>

namespace engine {

// Progress of a background scene load. Progress climbs to 0.9 over a few frames and waits there
// until allowSceneActivation is set; the scene is then built and progress becomes 1.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;  // no scene of that name is registered
  std::function<void()> completed;
};

}  // namespace engine
