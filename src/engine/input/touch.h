#pragma once

#include "engine/core/vector2.h"

namespace engine {

// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the left mouse button, id 0) on the screen during the current frame.
struct Touch {
  int fingerId = -1;
  Vector2 position;  // pixels, origin at the top-left corner of the screen
  TouchPhase phase = TouchPhase::Ended;
};

}  // namespace engine
