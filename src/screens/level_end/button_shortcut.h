#pragma once

#include "engine/core/component.h"
#include "engine/input/key.h"

// Presses the button on its object when its key goes down, as a click would: only while the button is
// active and interactable. The end-of-round screens' keyboard way in.
class ButtonShortcut : public engine::Component {
 public:
  engine::Key key = engine::Key::Enter;

  void Update() override;
};
