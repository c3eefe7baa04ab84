#pragma once

#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

// A notice that slides down from above its panel, holds for a second and slides back (real time).
struct SlideNotice {
  static constexpr float kShownY = 440, kHiddenY = 1000;  // hidden above a 4:3 screen too
  static void Play(const engine::Handle<engine::RectTransform>& notice);
};
