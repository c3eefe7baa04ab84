#pragma once

#include "engine/core/component.h"

// Controller of the older chapter-select screen.
class ChapterSelect : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& m);
  // Plays the menu music when the audio manager exists.
  void Start() override;
  // "Garage" replaces every scene; the garage learns it was reached from chapter select.
  void GoToGarage();
};
