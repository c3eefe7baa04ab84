#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The lose screen: retry, chapter select and upgrade.
class UILose : public engine::Component {
 public:
  // The screen's object on or off.
  void ToggleObject(bool show);
};
