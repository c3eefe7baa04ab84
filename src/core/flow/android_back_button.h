#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"

// Presses the button on its object when the back key goes down (Escape or the controller's back).
class AndroidBackButton : public engine::Component {
 public:
  engine::Handle<engine::Button> button;

  void Awake() override { button = GetComponent<engine::Button>(); }
  void Update() override;
};
