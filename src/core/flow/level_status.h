#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

// One level button of an older level-select scene: always usable, green once the level is complete
// on the current difficulty.
class LevelStatus : public engine::Component {
 public:
  int chapterNum = 1;
  int levelNumber = 1;
  bool unlockedByDefault = false;
  // The button's picture; the one on the same object when not set.
  engine::Handle<engine::UiImage> image;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  // Runs the level load sequence for this button's level.
  void StartLevel();
};
