/*
 * Hands made-up SDL events to SdlInput and checks the engine events that come out. The helpers at
 * the top build the events, HandleEvent takes them one by one, and Drain fetches through Poll what
 * has gathered since the last fetch. The tests open no device and put nothing into SDL's own
 * queue. SdlInput keeps state between events, such as held buttons, finger ids and the stick
 * position, so the order of the calls within a test matters.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "support/test_world.h"

using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::SdlInput;
using testing_support::TestWorld;

namespace {

SDL_Event KeyEvent(SDL_Keycode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  // SDL_Event is a union in which the type overlaps the first field of each member, so this writes
  // the same value to the same place.
  e.key.type = e.type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// By default this is the left button of an ordinary mouse. Passing SDL_TOUCH_MOUSEID as which
// marks a click that SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint32_t which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, uint32_t which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// As in SDL, x and y are fractions of the window from 0 to 1, not pixels. The touch device is the
// same for all fingers, so the finger id alone tells them apart.
SDL_Event Finger(uint32_t type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event PadButton(SDL_JoystickID pad, uint8_t button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  return e;
}

// The value uses SDL's range of -32768 to 32767, and the events come from pad 1.
SDL_Event PadAxis(uint8_t axis, int16_t value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 1;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

// Relies on Poll handing out each event once: the tests call this repeatedly and expect to find
// only what is new.
std::vector<InputEvent> Drain(SdlInput& input) {
  std::vector<InputEvent> out;
  input.Poll(out);
  return out;
}

std::vector<PointerEvent> Pointers(const std::vector<InputEvent>& events) {
  std::vector<PointerEvent> out;
  for (const auto& e : events)
    if (e.kind == InputEvent::Kind::Pointer) out.push_back(e.pointer);
  return out;
}

TEST(SdlInputDriver, TranslatesKeysByLabelAndSkipsAutoRepeat) {
  SdlInput input;
  const std::pair<SDL_Keycode, Key> table[] = {
      {SDLK_w, Key::W},
      {SDLK_9, Key::Digit9},
      {SDLK_SPACE, Key::Space},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_F12, Key::F12},
      {SDLK_LEFT, Key::Left},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RCTRL, Key::RightCtrl},
  };
  for (auto [code, key] : table) {
    input.HandleEvent(KeyEvent(code, true));
    // A key held down makes SDL send further key-down events marked as repeats. Three events go in
    // here, and only the press and the release may come out.
    input.HandleEvent(KeyEvent(code, true, true));
    input.HandleEvent(KeyEvent(code, false));
    const auto events = Drain(input);
    // Stops the test on a wrong count, since the lines below index both events.
    ASSERT_EQ(events.size(), 2u) << engine::KeyName(key);
    EXPECT_EQ(events[0].key, key);
    EXPECT_TRUE(events[0].pressed);
    EXPECT_EQ(events[1].key, key);
    EXPECT_FALSE(events[1].pressed);
  }
  input.HandleEvent(KeyEvent(SDLK_CAPSLOCK, true));
  EXPECT_TRUE(Drain(input).empty()) << "keys the game has no name for are dropped";
}

TEST(SdlInputDriver, MakesTheLeftMouseButtonPointerZeroAndFingersTheLowestFreeIds) {
  TestWorld t;
  // Finger fractions are scaled by this size: (0.5, 0.5) becomes (500, 250) and (0.1, 0.2) becomes
  // (100, 100).
  engine::Screen::SetSize(1000, 500);
  SdlInput input;
  input.HandleEvent(MouseMotion(1, 1));  // hover: no pointer
  input.HandleEvent(MouseButton(true, 10, 20, SDL_BUTTON_RIGHT));
  input.HandleEvent(MouseButton(true, 10, 20));
  input.HandleEvent(MouseMotion(12, 22));
  // Arrives in the middle of a drag. If it were taken, the finger would be counted twice, as a
  // touch and as a second press of pointer 0.
  input.HandleEvent(MouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made from a finger
  input.HandleEvent(MouseButton(false, 13, 23));
  // The button is already up, so this is hovering again and gives no event.
  input.HandleEvent(MouseMotion(14, 24));
  EXPECT_THAT(Pointers(Drain(input)), testing::ElementsAre(PointerEvent{0, PointerPhase::Down, {10, 20}},
                                                           PointerEvent{0, PointerPhase::Move, {12, 22}},
                                                           PointerEvent{0, PointerPhase::Up, {13, 23}}));

  // Id 0 is kept for the mouse, so fingers start at 1. Finger 100 gets 1 and finger 200 gets 2;
  // once 100 is lifted, 300 takes the free 1 while 200 keeps its 2.
  input.HandleEvent(Finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 200, 0.1f, 0.2f));
  input.HandleEvent(Finger(SDL_FINGERUP, 100, 0.5f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 300, 1.0f, 1.0f));
  input.HandleEvent(Finger(SDL_FINGERMOTION, 200, 0.2f, 0.2f));
  input.HandleEvent(Finger(SDL_FINGERMOTION, 999, 0.2f, 0.2f));  // never went down
  EXPECT_THAT(Pointers(Drain(input)), testing::ElementsAre(PointerEvent{1, PointerPhase::Down, {500, 250}},
                                                           PointerEvent{2, PointerPhase::Down, {100, 100}},
                                                           PointerEvent{1, PointerPhase::Up, {500, 250}},
                                                           PointerEvent{1, PointerPhase::Down, {1000, 500}},
                                                           PointerEvent{2, PointerPhase::Move, {200, 100}}));
}

TEST(SdlInputDriver, MergesControllersAndGivesTheStickAnUpwardYAndADeadZone) {
  SdlInput input;
  // Three events from two pads give one press. The second press changes nothing, and the first
  // release is held back because pad 2 still holds the button; the release comes out with the last
  // pad.
  input.HandleEvent(PadButton(1, SDL_CONTROLLER_BUTTON_B, true));
  input.HandleEvent(PadButton(2, SDL_CONTROLLER_BUTTON_B, true));
  input.HandleEvent(PadButton(1, SDL_CONTROLLER_BUTTON_B, false));
  auto events = Drain(input);
  ASSERT_EQ(events.size(), 1u) << "B stays held while the second pad holds it";
  EXPECT_EQ(events[0].button, GamepadButton::B);
  EXPECT_TRUE(events[0].pressed);
  input.HandleEvent(PadButton(2, SDL_CONTROLLER_BUTTON_B, false));
  events = Drain(input);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].pressed);

  struct Case {
    uint8_t axis;
    int16_t value;
    engine::Vector2 stick;
  };
  // The cases build on each other, as the stick keeps its x between them. 3000 of 32767 is about
  // 0.09, which on its own lies in the dead zone and reads as 0. When y then goes to its limit,
  // the stick as a whole is past the zone and x shows its 0.09 again. SDL's y points down, so
  // -32768 comes out as +1.
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, {1, 0}},
      {SDL_CONTROLLER_AXIS_LEFTX, 3000, {0, 0}},        // inside the dead zone
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, {0.09f, 1}},  // x keeps its small value once past the zone
  };
  for (const Case& c : cases) {
    input.HandleEvent(PadAxis(c.axis, c.value));
    events = Drain(input);
    // Falling back into the dead zone must also give an event, or the game would keep the last
    // full value.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].value.x, c.stick.x, 0.01f);
    EXPECT_NEAR(events[0].value.y, c.stick.y, 0.01f);
  }
  input.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  EXPECT_TRUE(Drain(input).empty()) << "only the left stick moves the hero";
}

}  // namespace
