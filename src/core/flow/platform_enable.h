#pragma once

#include "engine/core/component.h"

// Hides its object on the platforms whose flag is set. The desktop game is the Android game's
// build, so androidDisable applies here; the other three flags belong to other stores' builds.
class PlatformEnable : public engine::Component {
 public:
  bool androidDisable = false;
  bool iosDisable = false;
  bool amazonDisable = false;
  bool samsungDisable = false;

  void Update() override;
};
