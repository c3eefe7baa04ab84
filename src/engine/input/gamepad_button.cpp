/*
 * Converts controller buttons to and from their names through one table indexed by enumerator
 * value. The names must therefore stand in enum order: the static_assert catches a differing count
 * but not two swapped entries.
 */
#include "engine/input/gamepad_button.h"

#include <iterator>

#include "engine/input/name_match.h"

namespace engine {

namespace {
// clang-format off
constexpr std::string_view kNames[] = {
  "A", "B", "X", "Y",
  "Back", "Guide", "Start",
  "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
  "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
};
// clang-format on
static_assert(std::size(kNames) == kGamepadButtonCount, "every button has a name");
}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
  const int i = static_cast<int>(button);
  // Count has the value 15, one past the last index, so it gets the fallback too.
  return i >= 0 && i < kGamepadButtonCount ? kNames[i] : "";
}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
  for (int i = 0; i < kGamepadButtonCount; ++i)
    if (NamesMatch(kNames[i], name)) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

}  // namespace engine
