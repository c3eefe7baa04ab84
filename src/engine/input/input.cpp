/*
 * Answers input queries by finding the current world's InputSystem at the time of the call and
 * reading the state it sampled for the frame. Simple getters pass a lambda and a fallback to Read,
 * which handles a missing world or service in one place. GetAxis instead merges several inputs,
 * starting from VirtualAxes, which it reads even when there is no service.
 */
#include "engine/input/input.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_axes.h"

namespace engine {

namespace {

const InputSystem* Current() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<InputSystem>() : nullptr;
}

// The fallback takes its type from what read returns, so both branches of the conditional agree;
// touchCount casts the size to int for that reason.
template <class F>
auto Read(F read, decltype(read(std::declval<const InputSystem&>())) fallback) {
  const InputSystem* s = Current();
  return s ? read(*s) : fallback;
}

// The arrow keys always count; the letters only while they move.
float KeyAxis(const InputSystem& s, Key negArrow, Key negLetter, Key posArrow, Key posLetter) {
  const bool letters = s.lettersMove();
  const bool neg = s.KeyHeld(negArrow) || (letters && s.KeyHeld(negLetter));
  const bool pos = s.KeyHeld(posArrow) || (letters && s.KeyHeld(posLetter));
  // Opposite directions cancel: Left and D held together give 1 - 1 = 0.
  return static_cast<float>(pos) - static_cast<float>(neg);
}

// On equal magnitudes the first argument wins, so in GetAxis the earlier input keeps its sign: 1
// against -1 stays 1.
float Strongest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

bool Input::GetKey(Key key) {
  return Read([key](const InputSystem& s) { return s.KeyHeld(key); }, false);
}
bool Input::GetKeyDown(Key key) {
  return Read([key](const InputSystem& s) { return s.KeyDown(key); }, false);
}
bool Input::GetKeyUp(Key key) {
  return Read([key](const InputSystem& s) { return s.KeyUp(key); }, false);
}

bool Input::GetMouseButton() {
  return Read([](const InputSystem& s) { return s.MouseHeld(); }, false);
}
bool Input::GetMouseButtonDown() {
  return Read([](const InputSystem& s) { return s.MouseDown(); }, false);
}
bool Input::GetMouseButtonUp() {
  return Read([](const InputSystem& s) { return s.MouseUp(); }, false);
}
Vector2 Input::mousePosition() {
  return Read([](const InputSystem& s) { return s.mousePosition(); }, Vector2{});
}

int Input::touchCount() {
  return Read([](const InputSystem& s) { return static_cast<int>(s.touches().size()); }, 0);
}

Touch Input::GetTouch(int index) {
  const InputSystem* s = Current();
  // The negative check comes before the cast to size_t below, which would turn -1 into a huge
  // index.
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
  return s->touches()[static_cast<size_t>(index)];
}

const std::vector<PointerEvent>& Input::pointerEvents() {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<PointerEvent> none;
  const InputSystem* s = Current();
  return s ? s->pointerEvents() : none;
}

bool Input::GetButton(GamepadButton button) {
  return Read([button](const InputSystem& s) { return s.ButtonHeld(button); }, false);
}
bool Input::GetButtonDown(GamepadButton button) {
  return Read([button](const InputSystem& s) { return s.ButtonDown(button); }, false);
}
bool Input::GetButtonUp(GamepadButton button) {
  return Read([button](const InputSystem& s) { return s.ButtonUp(button); }, false);
}
Vector2 Input::gamepadStick() {
  return Read([](const InputSystem& s) { return s.stick(); }, Vector2{});
}

float Input::GetAxis(std::string_view name) {
  float value = VirtualAxes::Get(name);
  const InputSystem* s = Current();
  if (!s || !s->devicesMove()) return value;
  if (name == "Horizontal") {
    // With the on-screen value at 0.5 and Left held, this gives -1; a controller stick at 0.8 then
    // leaves it at -1. Values are compared, not added, so the result stays within the range of its
    // inputs.
    value = Strongest(value, KeyAxis(*s, Key::Left, Key::A, Key::Right, Key::D));
    value = Strongest(value, s->stick().x);
  } else if (name == "Vertical") {
    value = Strongest(value, KeyAxis(*s, Key::Down, Key::S, Key::Up, Key::W));
    value = Strongest(value, s->stick().y);
  }
  return value;
}

bool Input::GetBackKeyDown() {
  return Read(
      [](const InputSystem& s) {
        return s.KeyDown(Key::Escape) || s.ButtonDown(GamepadButton::B) || s.ButtonDown(GamepadButton::Back);
      },
      false);
}

}  // namespace engine
