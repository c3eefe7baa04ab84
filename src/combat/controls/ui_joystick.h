#pragma once

#include "combat/controls/input_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class RectTransform;
}

// The on-screen joystick, on its background: a press or drag moves the knob under the pointer (at
// most radius from the centre), tells the input hub the direction and sets the virtual axes
// "Horizontal" and "Vertical"; on release the axes return to 0 and the knob glides back.
// The mouse drives it as a touch on the desktop.
class UIJoystick : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
 public:
  // Offsets shorter than this count as the centre; it stops the glide back instead of the
  // smallest positive float, which the glide would need some 13 s of zero directions to reach.
  static constexpr float kRestDistance = 0.01f;

  engine::Handle<engine::RectTransform> handle;  // the knob
  float radius = 40;                             // interface units the knob may leave the centre
  float autoReturnSpeed = 8;                     // share of the knob's offset removed per second
  float deadZone = 0.1f;                         // share of radius within which the axes read 0
  bool returnToStartPos = false;
  engine::Handle<engine::RectTransform> parentRect;
  engine::Handle<InputManager> inputmanager;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  // The knob's place as a share of radius: offset / radius inside the circle, else unit length.
  engine::Vector2 Coordinates() const;
  // The knob's offset from the centre, in interface units.
  engine::Vector2 Offset() const;

 private:
  // Moves the knob under the pointer, within radius; the offset it ends at.
  engine::Vector2 FollowPointer(const engine::PointerEventData& data);
  void SetKnob(engine::Vector2 offset);
  void SetAxes(engine::Vector2 value);
  bool held_ = false;
};
