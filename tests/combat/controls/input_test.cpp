/*
 * Scripts key presses frame by frame into an InputManager on its keyboard path and checks the
 * direction event that comes out. KeyboardHub builds the hub with three bindings, the arena steps
 * the world, and a subscribed lambda keeps the last value it heard for the test to compare.
 */
#include <gtest/gtest.h>

#include "combat/arena.h"
#include "combat/controls/input_manager.h"
#include "engine/input/scripted_input.h"

namespace combat_test {
namespace {

InputManager* KeyboardHub() {
  auto* hub = engine::GameObject::Create("KeyboardHub")->AddComponent<InputManager>();
  hub->useKeyboardPath = true;
  hub->inputType = INPUTTYPE::KEYBOARD;
  for (auto [action, key] : {std::pair{"Left", engine::Key::Left}, std::pair{"Right", engine::Key::Right},
                             std::pair{"Punch", engine::Key::J}}) {
    InputControl c;
    c.Action = action;
    c.key = key;
    hub->keyBoardControls.push_back(c);
  }
  return hub;
}

struct TapCase {
  int secondPressFrame;
  bool punchBetween;
  bool doubleTap;
};
class DoubleTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(DoubleTapTest, TwoPressesOfOneActionWithinTheWindowAreADoubleTap) {
  const TapCase c = GetParam();
  Arena arena;
  arena.SpawnHero();
  KeyboardHub();
  bool lastDoubleTap = false;
  InputManager::onInputEvent.Subscribe([](std::string, BUTTONSTATE) {});
  InputManager::onDirectionInputEvent.Subscribe([&](engine::Vector2, bool tap) { lastDoubleTap = tap; });
  const int64_t f = arena.frame() + 2;
  arena.script().Press(f, engine::Key::Right).Release(f + 2, engine::Key::Right);
  // The punch goes down and up after Right is released and before it is pressed again, so the two
  // Right presses no longer follow each other directly.
  if (c.punchBetween) arena.script().Press(f + 4, engine::Key::J).Release(f + 5, engine::Key::J);
  arena.script().Press(f + c.secondPressFrame, engine::Key::Right);
  // Two steps reach f, secondPressFrame more reach the second press, and the last lets it be
  // handled.
  arena.Step(2 + c.secondPressFrame + 1);
  EXPECT_EQ(lastDoubleTap, c.doubleTap);
}

// Frames are 0.02 s: 12 frames is 0.24 s, 16 frames 0.32 s.
INSTANTIATE_TEST_SUITE_P(Window, DoubleTapTest,
                         ::testing::Values(TapCase{12, false, true}, TapCase{16, false, false},
                                           TapCase{12, true, false}));

TEST(KeyboardScan, ALaterBindingWinsItsAxis) {
  Arena arena;
  arena.SpawnHero();
  KeyboardHub();
  engine::Vector2 dir;
  InputManager::onInputEvent.Subscribe([](std::string, BUTTONSTATE) {});
  InputManager::onDirectionInputEvent.Subscribe([&](engine::Vector2 v, bool) { dir = v; });
  // Both keys go down on one frame. Left was bound before Right, so x = 1 shows that the later
  // entry of keyBoardControls decides the axis.
  arena.script().Press(arena.frame(), engine::Key::Left).Press(arena.frame(), engine::Key::Right);
  arena.Step(2);
  EXPECT_EQ(dir.x, 1);
}

}  // namespace
}  // namespace combat_test
