#pragma once

#include "engine/core/color.h"
#include "engine/core/vector3.h"

namespace engine {

// The scene's lighting: one directional light and an ambient term. Reset with every new world.
struct RenderSettings {
  Vector3 lightDirection{0.35f, -0.8f, 0.45f};  // the way the light travels
  Color lightColor{1, 0.97f, 0.9f, 1};
  Color ambientColor{0.38f, 0.4f, 0.46f, 1};

  static RenderSettings& Current();
};

}  // namespace engine
