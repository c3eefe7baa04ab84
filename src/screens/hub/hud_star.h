#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class UiImage;
}

// One of the HUD's live stars: its animation states tell it to show the star won or lost.
class HudStar : public engine::Component {
 public:
  engine::Handle<engine::UiImage> image;

  static void RegisterMethods(engine::MethodTable& m);
  // The star filled, popping in.
  void OnStarGained();
  // The star emptied, with a shake.
  void OnStarLost();
  // A small bounce of the star as it stands.
  void OnStarCounted();
};
