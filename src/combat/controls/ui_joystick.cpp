/*
 * Turns pointer positions into a knob offset, and that offset into a direction for the
 * InputManager and two virtual axes. The knob's anchored position is the only record of the
 * offset: FollowPointer writes it, and Coordinates and Update read it back. held_ marks a press
 * under way, while returnToStartPos lets Update glide the knob home.
 */
#include "combat/controls/ui_joystick.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

void UIJoystick::OnEnable() {
  returnToStartPos = true;
  parentRect = GetComponent<engine::RectTransform>();
  if (handle && parentRect) {
    handle->SetParent(parentRect.Get(), false);
    // Centre anchors, so the knob's anchored position is its offset from the centre.
    handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
}

void UIJoystick::OnDisable() {
  // The axes are shared by name, so a stick that is not held leaves them alone.
  if (held_) SetAxes({});
  held_ = false;
}

engine::Vector2 UIJoystick::Offset() const {
  if (!handle || !parentRect) return {};
  return handle->anchoredPosition;
}

void UIJoystick::SetKnob(engine::Vector2 offset) {
  if (handle) handle->anchoredPosition = offset;
}

engine::Vector2 UIJoystick::Coordinates() const {
  const engine::Vector2 offset = Offset();
  // With radius 40, an offset of (20, 0) gives (0.5, 0). The check on radius avoids a division by
  // zero.
  if (offset.magnitude() < radius) return radius > 0 ? offset / radius : engine::Vector2{};
  return offset.normalized();
}

void UIJoystick::SetAxes(engine::Vector2 value) {
  if (value.magnitude() < deadZone) value = {};
  engine::VirtualAxes::Set("Horizontal", value.x);
  engine::VirtualAxes::Set("Vertical", value.y);
}

engine::Vector2 UIJoystick::FollowPointer(const engine::PointerEventData& data) {
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (ui && parentRect) {
    const engine::Vector2 local = ui->ScreenToLocal(*parentRect, data.position);
    SetKnob(local - parentRect->rect().center());
  }
  // Read back from the knob, so without a UI system the last offset still counts.
  engine::Vector2 offset = Offset();
  if (offset.magnitude() > radius) {
    offset = offset.normalized() * radius;
    SetKnob(offset);
  }
  return offset;
}

void UIJoystick::OnPointerDown(const engine::PointerEventData& data) {
  // Ends a glide under way, which would otherwise pull the knob from under the pointer.
  returnToStartPos = false;
  held_ = true;
  const engine::Vector2 offset = FollowPointer(data);
  if (inputmanager) inputmanager->OnTouchScreenJoystickEvent(offset);
  SetAxes(Coordinates());
}

void UIJoystick::OnDrag(const engine::PointerEventData& data) {
  const engine::Vector2 offset = FollowPointer(data);
  if (inputmanager) inputmanager->OnTouchScreenJoystickEvent(offset);
  // After OnDisable a drag that goes on no longer moves the axes.
  if (held_) SetAxes(Coordinates());
}

void UIJoystick::OnPointerUp(const engine::PointerEventData&) {
  returnToStartPos = true;
  held_ = false;
  SetAxes({});
}

void UIJoystick::Update() {
  if (!inputmanager) inputmanager = engine::World::Current().FindObjectOfType<InputManager>();
  if (!returnToStartPos) return;
  const engine::Vector2 offset = Offset();
  if (offset.magnitude() <= kRestDistance) {
    SetKnob({});
    returnToStartPos = false;
    return;
  }
  // Interface time, and a step that never passes the centre, so a long frame cannot fling the knob.
  const float share = std::min(1.0f, autoReturnSpeed * engine::Time::RealDeltaTime());
  // At 60 frames per second the share is 8 / 60 = 0.13, so an offset of 30 shrinks to 26.
  SetKnob(offset - offset * share);
  if (inputmanager) inputmanager->OnTouchScreenJoystickEvent({0, 0});
}
