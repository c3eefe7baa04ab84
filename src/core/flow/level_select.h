#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

// Controller of an older level-select scene ("LevelSelect" + chapter).
class LevelSelect : public engine::Component {
 public:
  static inline engine::Handle<LevelSelect> instance;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override { instance = this; }
  // "ChapterSelect" replaces every scene.
  void Back();
  // "Garage" replaces every scene; the garage learns it was reached from level select.
  void Garage();
};
