/*
 * Turns a list of key holds into one scripted input, with a press and a release for each, and
 * installs it in the world.
 */
#include "core/scripted_keys.h"

#include <memory>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

namespace testing_support {

void InstallScriptedKeys(engine::World& world, const std::vector<KeyHold>& holds) {
  auto input = std::make_unique<engine::ScriptedInput>();
  for (const KeyHold& h : holds) input->Press(h.down, h.key).Release(h.up, h.key);
  engine::InputSystem::Install(world, std::move(input));
}

}  // namespace testing_support
