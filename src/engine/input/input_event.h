#pragma once

#include <string>

#include "engine/core/vector2.h"
#include "engine/input/gamepad_button.h"
#include "engine/input/key.h"
#include "engine/core/pointer_event.h"

namespace engine {

// One raw change reported by an input source, applied when the next frame samples its input.
struct InputEvent {
  enum class Kind { Key, Button, Stick, Pointer, Axis };

  Kind kind = Kind::Key;
  Key key = Key::None;                      // Key
  GamepadButton button = GamepadButton::A;  // Button
  bool pressed = false;                     // Key, Button
  Vector2 value;                            // Stick: left stick, x right and y up, each -1..1
  PointerEvent pointer;                     // Pointer
  std::string axis;                         // Axis: a virtual axis name, value.x its new value

  static InputEvent KeyChange(Key k, bool down) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key = k;
    e.pressed = down;
    return e;
  }
  static InputEvent ButtonChange(GamepadButton b, bool down) {
    InputEvent e;
    e.kind = Kind::Button;
    e.button = b;
    e.pressed = down;
    return e;
  }
  static InputEvent StickMove(Vector2 stick) {
    InputEvent e;
    e.kind = Kind::Stick;
    e.value = stick;
    return e;
  }
  static InputEvent PointerChange(int id, PointerPhase phase, Vector2 position) {
    InputEvent e;
    e.kind = Kind::Pointer;
    e.pointer = {id, phase, position};
    return e;
  }
  static InputEvent AxisChange(std::string name, float v) {
    InputEvent e;
    e.kind = Kind::Axis;
    e.axis = std::move(name);
    e.value = {v, 0};
    return e;
  }
};

}  // namespace engine
