#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The win screen: the level's score, stars and gains, the double-reward video and the ways on.
class UIWin : public engine::Component {
 public:
  // The screen's object on or off.
  void ToggleObject(bool show);
};
