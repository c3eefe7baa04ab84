#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/input/gamepad_button.h"
#include "engine/input/input_source.h"
#include "engine/input/key.h"
#include "engine/core/pointer_event.h"
#include "engine/input/touch.h"

namespace engine {

class World;

// The world's input service: the state of keys, pointers and the game controller for the current
// frame, taken from its source once per frame at the start of the frame (FramePhase::BeforeUpdate).
// Everything read during a frame, in Update, FixedUpdate, routines or LateUpdate, sees the same
// state; a key that went down this frame therefore reads as down in every physics step of the
// frame, and in none when the frame runs no physics step. Game code reads it through Input.
class InputSystem {
 public:
  explicit InputSystem(std::unique_ptr<InputSource> source);

  // Makes source the world's input and samples it at the start of every frame. Installing again
  // replaces the source and keeps the current state.
  static InputSystem& Install(World& world, std::unique_ptr<InputSource> source);

  InputSource& source() { return *source_; }
  void SetSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }

  // Polls the source and applies what it reports as the new frame's input.
  void SampleFrame();
  // Applies the given changes, in order, as the new frame's input: the last frame's edges end.
  // A key pressed and released within one frame reads as down and up but not held. A touch that
  // begins and ends within one frame shows as Began in this frame and as Ended in the next.
  void Sample(const std::vector<InputEvent>& events);

  bool KeyHeld(Key key) const { return Find(keys_, key).held; }
  bool KeyDown(Key key) const { return Find(keys_, key).down; }
  bool KeyUp(Key key) const { return Find(keys_, key).up; }
  bool ButtonHeld(GamepadButton b) const { return Find(buttons_, b).held; }
  bool ButtonDown(GamepadButton b) const { return Find(buttons_, b).down; }
  bool ButtonUp(GamepadButton b) const { return Find(buttons_, b).up; }
  // Left stick of the game controller, x right and y up, each -1..1.
  Vector2 stick() const { return stick_; }
  // Whether the letters W, A, S and D move the axes beside the arrow keys (true unless the game
  // keeps those letters for other uses).
  bool lettersMove() const { return lettersMove_; }
  void SetLettersMove(bool on) { lettersMove_ = on; }
  // Whether the keys and the controller's stick move the axes at all (false while the game has put
  // its on-screen stick away); the axes set by the game itself count either way.
  bool devicesMove() const { return devicesMove_; }
  void SetDevicesMove(bool on) { devicesMove_ = on; }

  // Touches of this frame in the order they began.
  const std::vector<Touch>& touches() const { return touches_; }
  // Pointer changes that happened since the last frame, in order.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  // The left mouse button, which is pointer 0.
  bool MouseHeld() const { return mouse_.held; }
  bool MouseDown() const { return mouse_.down; }
  bool MouseUp() const { return mouse_.up; }
  // Last position reported for pointer 0, in pixels from the top-left corner.
  Vector2 mousePosition() const { return mousePosition_; }

 private:
  struct Edge {
    bool held = false, down = false, up = false;
    void Apply(bool pressed);
  };
  struct TrackedTouch {
    Touch touch;
    bool endNextFrame = false;
  };

  // The edge of a key or button; a value outside the enumeration reads as released.
  template <class E, size_t N>
  static const Edge& Find(const std::array<Edge, N>& edges, E e) {
    static const Edge released;
    const auto i = static_cast<size_t>(e);
    return i < N ? edges[i] : released;
  }
  template <class E, size_t N>
  static void Apply(std::array<Edge, N>& edges, E e, bool pressed) {
    const auto i = static_cast<size_t>(e);
    if (i < N) edges[i].Apply(pressed);
  }
  void BeginFrame();
  void ApplyPointer(const PointerEvent& e);
  TrackedTouch* LiveTouch(int id);
  void PublishTouches();

  std::unique_ptr<InputSource> source_;
  std::array<Edge, kKeyCount> keys_{};
  std::array<Edge, kGamepadButtonCount> buttons_{};
  Vector2 stick_;
  bool lettersMove_ = true;
  bool devicesMove_ = true;
  std::vector<TrackedTouch> tracked_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> pointerEvents_;
  Edge mouse_;
  Vector2 mousePosition_;
  std::vector<InputEvent> polled_;
};

}  // namespace engine
