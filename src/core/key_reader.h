#pragma once

#include "engine/input/key.h"

// The keyboard as engine::Input reports it, for files that also include interface headers: the
// interface and input headers each declare their own engine::PointerEvent, so they cannot meet in
// one file.
class KeyReader {
 public:
  static bool Held(engine::Key key);
  static bool WentDown(engine::Key key);
  // Escape, or the controller's back button, went down this frame.
  static bool BackWentDown();
};
