#pragma once

#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

// A notice that slides down from above its panel, holds for a second and slides back (real time).
struct SlideNotice {
  static constexpr float kShownY = 440, kHiddenY = 640;
  static void Play(const engine::Handle<engine::RectTransform>& notice);
};
