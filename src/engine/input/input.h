#pragma once

#include <string_view>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/input/gamepad_button.h"
#include "engine/input/key.h"
#include "engine/core/pointer_event.h"
#include "engine/input/touch.h"

namespace engine {

// Static view of the current world's input (InputSystem), sampled once at the start of each frame:
// a key that went down reads as down for the whole frame, in Update and in every FixedUpdate of
// that frame alike. Without an input service everything reads as released and 0.
class Input {
 public:
  // Held now.
  static bool GetKey(Key key);
  // Went down this frame (also when it was released again within the frame).
  static bool GetKeyDown(Key key);
  // Went up this frame.
  static bool GetKeyUp(Key key);

  // The left mouse button (pointer 0): held, went down this frame, went up this frame.
  static bool GetMouseButton();
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  // Last position of pointer 0, in pixels from the top-left corner.
  static Vector2 mousePosition();

  // Touches of this frame, the left mouse button among them as finger 0.
  static int touchCount();
  // The touch at index 0..touchCount()-1; a touch with fingerId -1 for any other index.
  static Touch GetTouch(int index);
  // Pointer changes since the last frame, in order, for the interface to route.
  static const std::vector<PointerEvent>& pointerEvents();

  // Game controller buttons (any connected controller) and its left stick (x right, y up).
  static bool GetButton(GamepadButton button);
  static bool GetButtonDown(GamepadButton button);
  static bool GetButtonUp(GamepadButton button);
  static Vector2 gamepadStick();

  // A virtual axis, -1..1. "Horizontal" and "Vertical" take the largest in magnitude of the
  // on-screen joystick (VirtualAxes), the arrow keys or WASD (right and up positive; the letters
  // only while InputSystem::lettersMove), and the controller's left stick; any other name reads
  // the on-screen value only.
  static float GetAxis(std::string_view name);

  // The back key went down this frame: Escape, or the controller's B or Back button.
  static bool GetBackKeyDown();
};

}  // namespace engine
