/*
 * Plays scripted input frame by frame and checks what the static Input queries answer. A test
 * queues actions by frame on a ScriptedInput, each TestWorld step plays one frame, and the queries
 * are read after it. Script frames count from 0 while Time::FrameCount() is 1 in the first step,
 * so an action at script frame 1 is seen at frame count 2. The last test leaves the input system
 * out to check the answers given without one.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/virtual_axes.h"
#include "support/test_world.h"

using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::ScriptedInput;
using engine::TouchPhase;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// A test world whose input plays the given script.
struct ScriptedWorld {
  TestWorld t;
  // Borrowed: Install takes over the source, so this pointer is good only as long as the world's
  // input system keeps it.
  ScriptedInput* script;

  ScriptedWorld() {
    auto source = std::make_unique<ScriptedInput>();
    // Must come before the move, which leaves the unique_ptr null.
    script = source.get();
    engine::InputSystem::Install(t.world(), std::move(source));
  }
};

// Notes in every physics step whether Space reads as down.
class StepReader : public engine::Component {
 public:
  std::vector<std::pair<int64_t, bool>> seen;  // (frame, down) per physics step
  void FixedUpdate() override {
    // The frame is stored beside the answer because the steps are sorted by frame only after the
    // run.
    seen.emplace_back(engine::Time::FrameCount(), Input::GetKeyDown(Key::Space));
  }
};

// Space goes down in script frame 0 and up in frame 2, so the four steps show pressed, held,
// released and idle. Key A is pressed and released in frame 3 to check that neither edge is lost
// when both fall into one frame.
TEST(Keys, ReportDownHeldAndUpForTheWholeFrameOfTheChange) {
  ScriptedWorld w;
  w.script->Press(0, Key::Space).Release(2, Key::Space).Press(3, Key::A).Release(3, Key::A);
  struct Expect {
    bool held, down, up;
  };
  const Expect frames[] = {
      {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
  for (const Expect& e : frames) {
    w.t.Step();
    SCOPED_TRACE(engine::Time::FrameCount());
    EXPECT_EQ(Input::GetKey(Key::Space), e.held);
    EXPECT_EQ(Input::GetKeyDown(Key::Space), e.down);
    EXPECT_EQ(Input::GetKeyUp(Key::Space), e.up);
  }
  // Pressed and released within the fourth frame: both edges, never held.
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
  EXPECT_TRUE(Input::GetKeyUp(Key::A));
  EXPECT_FALSE(Input::GetKey(Key::A));
  w.t.Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::A));
  EXPECT_FALSE(Input::GetKeyUp(Key::A));
}

// One frame can run several physics steps, and the press has to be seen in all of them rather than
// be used up by the first. It must also be gone in the steps of the next frame.
TEST(Keys, DownThisFrameHoldsInEveryPhysicsStepOfThatFrameOnly) {
  ScriptedWorld w;
  auto* reader = engine::GameObject::Create("reader")->AddComponent<StepReader>();
  w.script->Press(1, Key::Space);
  w.t.Step(3, 0.05f);  // 0.05 s frames run two or three 0.02 s steps each
  std::vector<bool> frame2, otherFrames;
  // Frame count 2 is script frame 1, the frame of the press.
  for (auto [frame, down] : reader->seen) (frame == 2 ? frame2 : otherFrames).push_back(down);
  // Without this check the next one would also pass on an empty list, because Each holds when
  // there are no elements.
  EXPECT_GE(frame2.size(), 2u);
  EXPECT_THAT(frame2, testing::Each(true));
  EXPECT_THAT(otherFrames, testing::Each(false));
}

// Finger 1 has no action in script frame 2, which is what makes it Stationary there. In frame 3 it
// is lifted but still counted, with phase Ended, and it is gone in frame 4.
TEST(Touches, WalkThroughTheirPhasesAndFeedThePointerStream) {
  ScriptedWorld w;
  w.script->Touch(0, 1, PointerPhase::Down, {10, 20})
      .Touch(1, 1, PointerPhase::Move, {15, 25})
      .Touch(3, 1, PointerPhase::Up, {16, 26})
      .Touch(5, 0, PointerPhase::Down, {50, 60})
      .Touch(5, 0, PointerPhase::Up, {51, 61});
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                               TouchPhase::Ended};
  for (TouchPhase expected : phases) {
    w.t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, expected);
    EXPECT_FALSE(Input::GetMouseButton()) << "a finger is not the mouse";
  }
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{16, 26}));
  EXPECT_THAT(Input::pointerEvents(), ElementsAre(PointerEvent{1, PointerPhase::Up, {16, 26}}));
  // An index past the last touch gives a touch with finger id -1 instead of failing.
  EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
  w.t.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::pointerEvents().empty());

  // A click within one frame: both pointer events now, the touch begins now and ends next frame.
  w.t.Step();
  EXPECT_THAT(Input::pointerEvents(), ElementsAre(PointerEvent{0, PointerPhase::Down, {50, 60}},
                                                  PointerEvent{0, PointerPhase::Up, {51, 61}}));
  // Pointer 0 doubles as the mouse button, so the click shows both edges at once and is not held,
  // just like a key pressed and released within a frame.
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{51, 61}));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  w.t.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The mouse edges end with their frame, although the touch made from the same click is reported
  // for one frame longer.
  EXPECT_FALSE(Input::GetMouseButtonDown());
}

// The source with the largest absolute value wins and keeps its sign: -0.8 from the joystick beats
// 0.5 from the stick, while a key counts as 1 and beats 0.8. Opposite keys add up to 0, and a
// joystick value of 3 is cut to 1.
TEST(Axes, TakeTheStrongestOfJoystickKeysAndStick) {
  struct Case {
    const char* what;
    float onScreen;
    std::vector<Key> keys;
    engine::Vector2 stick;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {"nothing", 0, {}, {}, 0, 0},
      {"arrow keys", 0, {Key::Right, Key::Up}, {}, 1, 1},
      {"WASD", 0, {Key::A, Key::S}, {}, -1, -1},
      {"opposite keys cancel", 0, {Key::Left, Key::D}, {}, 0, 0},
      {"stick, y up", 0, {}, {0.5f, -0.25f}, 0.5f, -0.25f},
      {"joystick beats a weaker stick", -0.8f, {}, {0.5f, 0}, -0.8f, 0},
      {"keys beat the joystick", -0.8f, {Key::D}, {}, 1, 0},
      {"joystick is clamped", 3, {}, {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own world, or keys held down by the case before would still count.
    ScriptedWorld w;
    w.script->SetAxis(0, "Horizontal", c.onScreen).SetStick(0, c.stick);
    for (Key k : c.keys) w.script->Press(0, k);
    w.t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
  }
}

// The block ends the first world before the second is made. The joystick value is set through a
// static call, so this checks that it does not leak from one world into the next.
TEST(Axes, JoystickValuesLastUntilSetAndStartAtZeroInANewWorld) {
  {
    ScriptedWorld w;
    engine::VirtualAxes::Set("Vertical", -0.5f);
    w.t.Step(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f);
  }
  ScriptedWorld fresh;
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST(BackKey, IsEscapeOrTheControllersBackOrB) {
  const std::string scripts[] = {"0 press Escape", "0 pad press B", "0 pad press Back"};
  for (const std::string& line : scripts) {
    SCOPED_TRACE(line);
    ScriptedWorld w;
    ASSERT_TRUE(w.script->Load(line));
    w.t.Step();
    EXPECT_TRUE(Input::GetBackKeyDown());
    w.t.Step();
    EXPECT_FALSE(Input::GetBackKeyDown()) << "only in the frame of the press";
  }
  // The usual confirm inputs, button A and Enter, must not count as back.
  ScriptedWorld w;
  w.script->PressButton(0, GamepadButton::A).Press(0, Key::Enter);
  w.t.Step();
  EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST(InputScripts, PlayEveryActionAtItsFrame) {
  ScriptedWorld w;
  // The script mixes a comment line, extra blanks and a lower-case key name, all of which have to
  // be accepted. Frame 2 has two actions, and both must run in the same step.
  ASSERT_TRUE(w.script->Load(R"(# walk right, jump, tap the screen
0 axis Horizontal 1
1   press   space
2 release Space
2 touch 0 down 100 200
3 touch 0 move 110 210
4 pad press X
4 stick -1 0.5
)"));
  w.t.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_FALSE(Input::GetKey(Key::Space));
  w.t.Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  w.t.Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{100, 200}));
  w.t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Four steps have played frames 0 to 3, so the two actions of frame 4 are still waiting.
  EXPECT_FALSE(w.script->Done());
  w.t.Step();
  EXPECT_TRUE(Input::GetButtonDown(GamepadButton::X));
  EXPECT_EQ(Input::gamepadStick(), (engine::Vector2{-1, 0.5f}));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1) << "a tie keeps the joystick's value";
  EXPECT_TRUE(w.script->Done());
}

// Five steps have played script frames 0 to 4, so frame 2 is already over. The key press must be
// made up for in the next step, not dropped.
TEST(InputScripts, ActionsAddedForAPastFrameRunAtTheNextFrame) {
  ScriptedWorld w;
  w.t.Step(5);
  w.script->Press(2, Key::W);
  w.t.Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::W));
}

TEST(InputScripts, RejectAMalformedScriptWholeAndNameTheLine) {
  // Each line breaks the format in its own way: a frame that is absent, negative or not whole, an
  // unknown name, too few values, or a number that is not finite.
  const char* bad[] = {
      "press Space",
      "-1 press Space",
      "3 press Spacebar",
      "3 press",
      "3 jump",
      "3 axis Horizontal x",
      "3 touch 0 tap 1 2",
      "3 touch -1 down 1 2",
      "3 touch 0 down 1",
      "3 pad press Z",
      "3 stick 1",
      "3.5 press A",
      "3 axis Horizontal nan",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    ScriptedWorld w;
    // The bad line comes after a good one and an empty one, so the expected number 3 also shows
    // that empty lines are counted.
    EXPECT_FALSE(w.script->Load(std::string("0 press Space\n\n") + line + "\n"));
    EXPECT_TRUE(w.t.log().Contains("input script line 3")) << "names the line";
    EXPECT_TRUE(w.script->Done()) << "the good first line is not kept either";
  }
  ScriptedWorld w;
  EXPECT_FALSE(w.script->LoadFile("/nonexistent/walk.txt"));
  EXPECT_TRUE(w.t.log().Contains("walk.txt"));
}

// No input system is installed here, so the static queries have nothing to ask and must fall back
// to idle values.
TEST(InputWithoutService, ReadsAsReleasedAndZero) {
  TestWorld t;
  t.Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
