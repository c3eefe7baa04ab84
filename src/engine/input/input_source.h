#pragma once

#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// A device that reports input: the SDL driver, a script, or nothing.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Called once at the start of every frame: appends every change since the last call, in order.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
};

// A source that never reports anything.
class DummyInput : public InputSource {
 public:
  void Poll(std::vector<InputEvent>&) override {}
};

}  // namespace engine
