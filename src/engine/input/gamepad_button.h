#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A button of a game controller, by its position on an Xbox-style pad.
// clang-format off
enum class GamepadButton {
  A, B, X, Y,
  Back, Guide, Start,
  LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  Count,
};
// clang-format on

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// The button's name as written in input scripts ("A", "Back", "DPadUp").
std::string_view GamepadButtonName(GamepadButton button);
// The button with the given name, ignoring case; nothing for an unknown name.
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);

}  // namespace engine
