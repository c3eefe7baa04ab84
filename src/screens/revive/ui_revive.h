#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class UIManager;

// The revive offer after the hero's death: a countdown bar that runs out into the lose screen unless a video
// revives the hero.
class UIRevive : public engine::Component {
 public:
  engine::Handle<UIManager> uimanager;

  // The screen's object on or off.
  void ToggleObject(bool show);
};
