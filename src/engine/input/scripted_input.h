#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_source.h"

namespace engine {

// Input played from a script of timed actions, for tests and the play-test runner. Frame 0 is the
// first frame sampled after the source is installed; an action scheduled for a frame that has
// already been sampled is applied at the next frame. Actions of one frame apply in script order.
//
// Script text: one action per line; blank lines and lines starting with '#' are skipped.
//   <frame> press <key>                 e.g. "12 press Space"    (key names as in KeyName)
//   <frame> release <key>               e.g. "20 release Space"
//   <frame> axis <name> <value>         e.g. "30 axis Horizontal -1"   (as the on-screen joystick)
//   <frame> touch <id> down|move|up <x> <y>    e.g. "40 touch 0 down 100 200"   (pixels, top-left)
//   <frame> pad press|release <button>  e.g. "50 pad press B"   (names as in GamepadButtonName)
//   <frame> stick <x> <y>               e.g. "60 stick 0.5 -1"  (left stick, y up)
class ScriptedInput : public InputSource {
 public:
  ScriptedInput& Press(int64_t frame, Key key);
  ScriptedInput& Release(int64_t frame, Key key);
  // Sets a virtual axis as the on-screen joystick would; it keeps the value until set again.
  ScriptedInput& SetAxis(int64_t frame, std::string name, float value);
  ScriptedInput& Touch(int64_t frame, int id, PointerPhase phase, Vector2 position);
  ScriptedInput& PressButton(int64_t frame, GamepadButton button);
  ScriptedInput& ReleaseButton(int64_t frame, GamepadButton button);
  ScriptedInput& SetStick(int64_t frame, Vector2 stick);

  // Adds the actions of a script text. On a malformed line nothing is added, the line is named in
  // an error log line and false is returned.
  bool Load(std::string_view text);
  // Load on the contents of a file; a missing file is an error as well.
  bool LoadFile(const std::string& path);

  // True once every action has been applied.
  bool Done() const { return next_ == actions_.size(); }
  // Frames sampled so far.
  int64_t framesSampled() const { return frame_; }

  void Poll(std::vector<InputEvent>& out) override;

 private:
  struct Action {
    int64_t frame;
    InputEvent event;
  };
  ScriptedInput& Add(int64_t frame, InputEvent event);

  std::vector<Action> actions_;  // sorted by frame, script order within a frame
  size_t next_ = 0;
  int64_t frame_ = 0;
};

}  // namespace engine
