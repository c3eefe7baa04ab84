#pragma once

#include <string_view>

namespace engine {

// The on-screen joystick's axes ("Horizontal", "Vertical"), set by the joystick region while it is
// touched and read through Input::GetAxis. Values stay until set again and start at 0 in a new world.
class VirtualAxes {
 public:
  // Stores the axis value, clamped to -1..1 (a value that is not a number counts as 0).
  static void Set(std::string_view name, float value);
  // The stored value, 0 for an axis never set.
  static float Get(std::string_view name);
};

}  // namespace engine
