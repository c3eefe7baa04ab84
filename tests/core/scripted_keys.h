#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/key.h"

namespace engine {
class World;
}

namespace testing_support {

// One key held from frame `down` until frame `up` (frames counted from installation).
struct KeyHold {
  engine::Key key;
  int64_t down;
  int64_t up;
};

// Installs scripted input playing the holds.
void InstallScriptedKeys(engine::World& world, const std::vector<KeyHold>& holds);

}  // namespace testing_support
