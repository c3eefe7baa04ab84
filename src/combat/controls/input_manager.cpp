/*
 * Turns keys and controller buttons into named actions and a direction, sent out through static
 * events. Update waits until a HeroMotion exists, then runs one scan per frame: KeyboardScan in
 * keyboard mode, ButtonScan in the others. ButtonScan reports through OnTouchScreenInputEvent,
 * which also keeps defendKeyDown, while KeyboardScan sets that flag itself from the held key.
 */
#include "combat/controls/input_manager.h"

#include "combat/controls/ui_button.h"
#include "combat/units/hero_motion.h"
#include "core/developer/developer_mode.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

void InputManager::Awake() {
  instance = this;
  // A level's hub starts with nothing held: a Defend held as the last level ended was let go with it.
  defendKeyDown = false;
  inputType = useKeyboardPath ? INPUTTYPE::KEYBOARD : INPUTTYPE::TOUCHSCREEN;
  // In developer mode W, A, S and D are developer keys, so only the arrow keys walk.
  // A level starts with the keys walking the hero, whatever the last level's tutorial had put away.
  if (auto* input = engine::World::Current().Service<engine::InputSystem>()) {
    input->SetLettersMove(!DeveloperMode::enabled());
    input->SetDevicesMove(true);
  }
}

void InputManager::Update() {
  if (!player1) player1 = engine::World::Current().FindObjectOfType<HeroMotion>();
  if (!player1) return;
  if (inputType == INPUTTYPE::KEYBOARD)
    KeyboardScan();
  else
    ButtonScan();
}

void InputManager::KeyboardScan() {
  engine::Vector2 dir;
  bool doubleTap = false;
  for (const InputControl& control : keyBoardControls) {
    // Tested again for each binding, since a listener may drop out while an earlier event is
    // handled. Without one the scan ends and no direction is sent either.
    if (onInputEvent.count() == 0) return;
    if (engine::Input::GetKeyDown(control.key)) {
      // Also records this press for the next test. With several presses in one frame, the last
      // binding in the list decides doubleTap.
      doubleTap = DetectDoubleTap(control.Action);
      onInputEvent.Invoke(control.Action, BUTTONSTATE::PRESS);
    }
    if (engine::Input::GetKeyUp(control.key)) onInputEvent.Invoke(control.Action, BUTTONSTATE::RELEASE);
    const bool held = engine::Input::GetKey(control.key);
    if (held) {
      // Opposite keys held together do not cancel out: the later binding in the list wins.
      if (control.Action == "Left") dir.x = -1;
      if (control.Action == "Right") dir.x = 1;
      if (control.Action == "Up") dir.y = 1;
      if (control.Action == "Down") dir.y = -1;
    }
    if (control.Action == "Defend") defendKeyDown = held;
  }
  // Sent every completed scan, as a zero vector too, so that listeners learn when the keys are let
  // go.
  DirectionEvent(dir, doubleTap);
}

void InputManager::ButtonScan() {
  for (const InputControl& control : buttonControls) {
    const bool button = control.button != engine::GamepadButton::Count;
    const bool down =
        engine::Input::GetKeyDown(control.key) || (button && engine::Input::GetButtonDown(control.button));
    if (down && ScreenButtonOn(control.Action)) OnTouchScreenInputEvent(control.Action, BUTTONSTATE::PRESS);
    // Unlike a press, a release is passed on without asking ScreenButtonOn, so an action held when
    // its button is switched off can still end.
    if (engine::Input::GetKeyUp(control.key) || (button && engine::Input::GetButtonUp(control.button)))
      OnTouchScreenInputEvent(control.Action, BUTTONSTATE::RELEASE);
  }
}

// Searches the world's objects for the button, so ButtonScan calls it only once a press is seen.
// The first button found with that action decides.
bool InputManager::ScreenButtonOn(const std::string& action) {
  for (engine::GameObject* object : engine::World::Current().Objects())
    for (const UIButton* button : object->GetComponents<UIButton>())
      if (button->actionDown == action) return button->enabled();
  // An action with no on-screen button counts as on, so its key still works.
  return true;
}

void InputManager::DirectionEvent(engine::Vector2 dir, bool doubleTapActive) {
  if (onDirectionInputEvent.count() > 0) onDirectionInputEvent.Invoke(dir, doubleTapActive);
}

void InputManager::OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state) {
  if (onInputEvent.count() > 0) onInputEvent.Invoke(action, state);
  if (action == "Defend") defendKeyDown = state == BUTTONSTATE::PRESS;
}

void InputManager::OnTouchScreenJoystickEvent(engine::Vector2 joystickDir) {
  // Normalized, so how far the stick is pushed does not count, only its direction.
  DirectionEvent(joystickDir.normalized(), false);
}

bool InputManager::DetectDoubleTap(const std::string& action) {
  const float now = static_cast<float>(engine::Time::GameTime());
  // With doubleTapSpeed at 0.3, Left at 5.0 s and again at 5.2 s is a double tap, and a third at
  // 5.4 s counts as well, because each press restarts the time. Another action in between breaks
  // the pair.
  const bool result = now - lastInputTime < doubleTapSpeed && lastInputAction == action;
  lastInputAction = action;
  lastInputTime = now;
  return result;
}
