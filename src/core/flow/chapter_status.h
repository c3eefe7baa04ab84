#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"

// One chapter button of the older chapter-select screen; always usable.
class ChapterStatus : public engine::Component {
 public:
  int chapterNum = 1;
  bool isUnlockedByDefault = false;
  // The chapter's button; the one on the same object when not set.
  engine::Handle<engine::Button> button;

  static void RegisterMethods(engine::MethodTable& m);
  // Usable when unlocked by default or open on the current difficulty.
  void Start() override;
  // "LevelSelect" + chapter replaces every scene.
  void SelectChapter();
};
