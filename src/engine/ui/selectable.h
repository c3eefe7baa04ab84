#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Base of the controls: the interactable flag and the press look, a tint of the target graphic
// while pressed or not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // Tints of the target graphic per state.
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The graphic that shows the press look; the graphic on the same object when not set.
  Handle<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Held down by a pointer that went down on it while interactable.
  bool pressed() const { return pressedBy_ >= 0; }

  void Awake() override;
  void OnEnable() override { RefreshLook(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void RefreshLook();

 private:
  bool interactable_ = true;
  int pressedBy_ = -1;
};

}  // namespace engine
