#pragma once

#include "engine/core/vector2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One pointer change as it happened: the interface routes these to its widgets in order.
struct PointerEvent {
  int id = 0;  // 0 is the left mouse button; fingers count from 1
  PointerPhase phase = PointerPhase::Down;
  Vector2 position;  // pixels, origin at the top-left corner of the screen

  bool operator==(const PointerEvent&) const = default;
};

}  // namespace engine
