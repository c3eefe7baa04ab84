/*
 * Translates SDL events into the engine's input events. HandleEvent is called with events as they
 * arrive and queues the resulting changes in State::pending; Poll later moves that queue out and
 * empties it. State also remembers the mouse button, the finger ids in use and the buttons and
 * stick of each controller, so that repeated or unmatched reports can be dropped and several
 * controllers can act as one. Controllers are opened and closed in response to their device
 * events.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/screen.h"

namespace engine {

namespace {

// As a fraction of full deflection, measured on the length of the stick vector rather than on each
// axis.
constexpr float kStickDeadZone = 0.2f;

// Works on keycodes, which follow the user's keyboard layout, not on physical key positions.
// Letters, digits and F1 to F12 are mapped by offset, so those runs must stay unbroken and in
// order in Key: SDLK_c is 2 past SDLK_a and gives Key::A + 2, which is C.
Key KeyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    // The main and the keypad Enter both report as one key.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_EQUALS:
      return Key::Equals;
    case SDLK_COMMA:
      return Key::Comma;
    case SDLK_PERIOD:
      return Key::Period;
    case SDLK_SLASH:
      return Key::Slash;
    case SDLK_SEMICOLON:
      return Key::Semicolon;
    case SDLK_QUOTE:
      return Key::Quote;
    case SDLK_LEFTBRACKET:
      return Key::LeftBracket;
    case SDLK_RIGHTBRACKET:
      return Key::RightBracket;
    case SDLK_BACKSLASH:
      return Key::Backslash;
    case SDLK_BACKQUOTE:
      return Key::Backquote;
    // HandleKey drops None, so keys without a counterpart produce no event.
    default:
      return Key::None;
  }
}

std::optional<GamepadButton> ButtonFromSdl(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      // A button with no counterpart gives nothing, and HandleEvent then skips it.
      return std::nullopt;
  }
}

// Window points to drawing-surface pixels (they differ on high-density screens).
Vector2 ToPixels(uint32_t windowId, int x, int y) {
  // The scale stays 1 when the window is gone or has no size, which also avoids a division by
  // zero. For an 800x600 window on a 1600x1200 surface both factors are 2, and the point (100, 50)
  // becomes (200, 100).
  float sx = 1, sy = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
      sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
    }
  }
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// A radial dead zone, rescaled so the stick still reaches 1 at its edge.
Vector2 WithDeadZone(Vector2 raw) {
  const float length = raw.magnitude();
  // This return also keeps a zero length away from the division below.
  if (length < kStickDeadZone) return {};
  // Maps lengths 0.2 to 1 onto 0 to 1, so there is no jump on leaving the dead zone: 0.6 becomes
  // (0.6 - 0.2) / 0.8 = 0.5. Longer vectors count as 1, so a raw (1, 1) comes out as about (0.71,
  // 0.71), with its direction kept.
  const float scaled = (std::min(length, 1.0f) - kStickDeadZone) / (1.0f - kStickDeadZone);
  return raw * (scaled / length);
}

}  // namespace

// What must be remembered between SDL events, along with the changes waiting for the next Poll.
struct SdlInput::State {
  struct Pad {
    // Owned by this entry and closed on removal or in the destructor. It is null when a button or
    // axis event created the entry through pads[id].
    SDL_GameController* controller = nullptr;
    std::bitset<kGamepadButtonCount> held;
    // Raw position before the dead zone, with y already turned to point up.
    Vector2 stick;
  };

  ~State();
  void HandleEvent(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase);
  int LowestFreeFingerId() const;
  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID id);
  void HandleButton(SDL_JoystickID id, GamepadButton button, bool pressed);
  void HandleAxis(const SDL_ControllerAxisEvent& axis);
  bool AnyPadHolds(GamepadButton button) const;

  std::vector<InputEvent> pending;
  // Finger ids handed out by the engine, for fingers now down. The key includes the touch device,
  // so equal SDL finger ids on two devices stay apart.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  std::map<SDL_JoystickID, Pad> pads;
  bool mouseDown = false;
};

SdlInput::SdlInput() : state_(std::make_unique<State>()) {}

// Defined here, where State is a complete type, as deleting it through its owning pointer
// requires.
SdlInput::~SdlInput() = default;

void SdlInput::HandleEvent(const SDL_Event& event) { state_->HandleEvent(event); }

void SdlInput::Poll(std::vector<InputEvent>& out) {
  for (InputEvent& e : state_->pending) out.push_back(std::move(e));
  state_->pending.clear();
}

SdlInput::State::~State() {
  for (auto& [id, pad] : pads)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void SdlInput::State::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
      HandleFinger(event.tfinger, PointerPhase::Down);
      break;
    case SDL_FINGERMOTION:
      HandleFinger(event.tfinger, PointerPhase::Move);
      break;
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, PointerPhase::Up);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; for a removed one, as in the other
      // controller events, it is the instance id. The two must not be mixed.
      AddController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto b = ButtonFromSdl(event.cbutton.button))
        HandleButton(event.cbutton.which, *b, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      HandleAxis(event.caxis);
      break;
    default:
      break;
  }
}

void SdlInput::State::HandleKey(const SDL_KeyboardEvent& key) {
  // Auto-repeat is not a change of the key's state.
  if (key.repeat) return;
  const Key k = KeyFromSdl(key.keysym.sym);
  if (k != Key::None) pending.push_back(InputEvent::KeyChange(k, key.type == SDL_KEYDOWN));
}

void SdlInput::State::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. Those are skipped because
    // HandleFinger already covers them, and one touch would otherwise appear as two pointers.
    // Motion without the button held is hovering and is not reported.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return;
    pending.push_back(InputEvent::PointerChange(
        0, PointerPhase::Move, ToPixels(event.motion.windowID, event.motion.x, event.motion.y)));
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Drops a press while already down and a release without a press, so presses and releases of
  // pointer 0 alternate.
  if (down == mouseDown) return;
  mouseDown = down;
  pending.push_back(InputEvent::PointerChange(0, down ? PointerPhase::Down : PointerPhase::Up,
                                               ToPixels(b.windowID, b.x, b.y)));
}

void SdlInput::State::HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
  const auto key = std::make_pair(finger.touchId, finger.fingerId);
  auto it = fingers.find(key);
  if (phase == PointerPhase::Down) {
    if (it != fingers.end()) return;
    // The id is chosen before the finger is inserted and stays the same until its release.
    it = fingers.emplace(key, LowestFreeFingerId()).first;
  } else if (it == fingers.end()) {
    return;
  }
  // SDL gives finger positions as fractions of the window, so 0.5 on a surface 1920 wide becomes
  // 960.
  const Vector2 position{finger.x * static_cast<float>(Screen::width()),
                         finger.y * static_cast<float>(Screen::height())};
  // Must come before the erase below, which invalidates the iterator the id is read from.
  pending.push_back(InputEvent::PointerChange(it->second, phase, position));
  if (phase == PointerPhase::Up) fingers.erase(it);
}

int SdlInput::State::LowestFreeFingerId() const {
  std::set<int> used;
  for (const auto& [finger, id] : fingers) used.insert(id);
  // Starts at 1 because 0 belongs to the mouse. With fingers 1, 2 and 3 down and 2 lifted, the
  // next finger gets 2 again, so ids stay small.
  int id = 1;
  while (used.count(id)) ++id;
  return id;
}

void SdlInput::State::AddController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // Stored under the instance id, since later button, axis and removal events name the controller
  // by it.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  Pad& pad = pads[id];
  // SDL counts opens of the same controller, so closing the earlier handle after the new open
  // leaves it usable with one reference.
  if (pad.controller) SDL_GameControllerClose(pad.controller);
  pad.controller = controller;
}

void SdlInput::State::RemoveController(SDL_JoystickID id) {
  auto it = pads.find(id);
  if (it == pads.end()) return;
  // Releases what the controller still held, or those buttons would read as held after it is
  // unplugged. This has to happen while the entry exists, because HandleButton looks it up by id
  // and would create it anew.
  for (int i = 0; i < kGamepadButtonCount; ++i)
    if (it->second.held[static_cast<size_t>(i)]) HandleButton(id, static_cast<GamepadButton>(i), false);
  if (it->second.controller) SDL_GameControllerClose(it->second.controller);
  const bool wasMoved = it->second.stick != Vector2{};
  pads.erase(it);
  // Centres the stick, since no further axis event will come from this controller and InputSystem
  // keeps the last value it was given.
  if (wasMoved) pending.push_back(InputEvent::StickMove({}));
}

bool SdlInput::State::AnyPadHolds(GamepadButton button) const {
  for (const auto& [id, pad] : pads)
    if (pad.held[static_cast<size_t>(button)]) return true;
  return false;
}

void SdlInput::State::HandleButton(SDL_JoystickID id, GamepadButton button, bool pressed) {
  // Comparing the combined state before and after merges all controllers into one. If two hold A,
  // the second press and the first release queue nothing; only the first press and the last
  // release do.
  const bool before = AnyPadHolds(button);
  pads[id].held[static_cast<size_t>(button)] = pressed;
  if (AnyPadHolds(button) != before) pending.push_back(InputEvent::ButtonChange(button, pressed));
}

void SdlInput::State::HandleAxis(const SDL_ControllerAxisEvent& axis) {
  if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  Pad& pad = pads[axis.which];
  // The axis runs from -32768 to 32767, so the lowest value would come out slightly below -1
  // without the max.
  const float value = std::max(-1.0f, static_cast<float>(axis.value) / 32767.0f);
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
    pad.stick.x = value;
  else
    pad.stick.y = -value;  // SDL counts down as positive
  // An event carries one axis, so the vector is built from this one and the remembered other. With
  // several controllers, the one that moved last sets the stick.
  pending.push_back(InputEvent::StickMove(WithDeadZone(pad.stick)));
}

}  // namespace engine
