#pragma once

#include "engine/core/vector2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

// One change of a mouse button or finger, as it happened: pixels with the origin at the top left, y down.
// Input produces these; the interface routes them to its widgets in order.
struct PointerEvent {
  int id = 0;  // 0 is the left mouse button; fingers count from 1
  PointerPhase phase = PointerPhase::Down;
  Vector2 position;

  bool operator==(const PointerEvent&) const = default;
};

}  // namespace engine
