#pragma once

#include <string>

#include "combat/controls/input_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"

// An on-screen control button: pressing sends actionDown to the input hub, releasing actionUp.
class UIButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
 public:
  std::string actionDown;
  std::string actionUp;
  engine::Handle<InputManager> inputmanager;

  void Update() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
};
