#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips the drawing and the pointer hits of the element's children to its rectangle.
class RectMask2D : public Component {};

}  // namespace engine
