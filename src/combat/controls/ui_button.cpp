/*
 * Update retries the search until an InputManager turns up; until then presses and releases are
 * dropped, and an empty action name sends nothing at any time.
 */
#include "combat/controls/ui_button.h"

#include "engine/core/world.h"

void UIButton::Update() {
  if (!inputmanager) inputmanager = engine::World::Current().FindObjectOfType<InputManager>();
}

void UIButton::OnPointerDown(const engine::PointerEventData&) {
  if (inputmanager && !actionDown.empty())
    inputmanager->OnTouchScreenInputEvent(actionDown, BUTTONSTATE::PRESS);
}

void UIButton::OnPointerUp(const engine::PointerEventData&) {
  if (inputmanager && !actionUp.empty())
    inputmanager->OnTouchScreenInputEvent(actionUp, BUTTONSTATE::RELEASE);
}
