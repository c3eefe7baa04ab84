#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"
#include "engine/core/vector2.h"
#include "engine/input/gamepad_button.h"
#include "engine/input/key.h"

class HeroMotion;

enum class INPUTTYPE : int32_t { KEYBOARD = 0, JOYPAD = 5, TOUCHSCREEN = 10 };
enum class BUTTONSTATE : int32_t { PRESS = 0, RELEASE = 5, HOLD = 10 };

// One binding: the action a key (or a controller button) produces.
struct InputControl {
  std::string Action;
  INPUTTYPE inputType = INPUTTYPE::KEYBOARD;
  engine::Key key = engine::Key::None;
  engine::GamepadButton button = engine::GamepadButton::Count;  // Count: no button
};

// The level's input hub: turns presses into named actions ("Punch", "Kick", "Grab", "Jump", "Run",
// "Defend") and a direction, and hands them to the hero.
//
// In touch mode (the game's normal path) the hero polls the virtual axes itself, the on-screen
// buttons reach the hub through UIButton, and the keys and controller buttons of buttonControls act
// as those buttons. The keyboard mode scans keyBoardControls for actions and the direction; it is
// kept for developer builds (useKeyboardPath).
class InputManager : public engine::Component {
 public:
  using InputEventHandler = engine::Event<std::string, BUTTONSTATE>;
  using DirectionInputEventHandler = engine::Event<engine::Vector2, bool>;

  static inline engine::Handle<InputManager> instance;
  static inline InputEventHandler onInputEvent;
  static inline DirectionInputEventHandler onDirectionInputEvent;
  // True while the "Defend" action is held.
  static inline engine::PerWorld<bool> defendKeyDown{false};

  INPUTTYPE inputType = INPUTTYPE::TOUCHSCREEN;
  bool useKeyboardPath = false;  // developer build: take the keyboard path
  std::vector<InputControl> keyBoardControls;
  std::vector<InputControl> joypadControls;
  std::vector<InputControl> buttonControls;  // desktop stand-ins for the on-screen buttons
  float doubleTapSpeed = 0.3f;
  float lastInputTime = 0;
  std::string lastInputAction;
  engine::Handle<HeroMotion> player1;  // the hero the hub waits for

  void Awake() override;
  void Update() override;

  void DirectionEvent(engine::Vector2 dir, bool doubleTapActive);
  void OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state);
  void OnTouchScreenJoystickEvent(engine::Vector2 joystickDir);
  // True when the same action was pressed less than doubleTapSpeed game seconds ago.
  bool DetectDoubleTap(const std::string& action);

 private:
  void KeyboardScan();
  // A key stands in for its on-screen button only while that button's input is on.
  void ButtonScan();
  // False when the scene's on-screen button for the action has its input switched off.
  static bool ScreenButtonOn(const std::string& action);
};
