#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

// Rain that hangs 5 units above the hero and is left out on low-end devices when asked.
class RainEffect : public engine::Component {
 public:
  static constexpr float kHeightAboveTarget = 5.0f;

  engine::Handle<engine::GameObject> target;
  bool followTarget = false;
  bool disableForLowEnd = false;

  void Start() override;
  // Follows the target while there is one; without a hero the rain stays where it is.
  void Update() override;
};
