/*
 * Tracks which pointer holds the control down and tints the target graphic to match; pressedBy_ is
 * that pointer's id, or -1.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  RefreshLook();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Drops the press, so enabling the control again does not show it as still held.
  if (!interactable_) pressedBy_ = -1;
  RefreshLook();
}

void Selectable::OnDisable() {
  pressedBy_ = -1;
  if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::white());
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  // The first pointer keeps the press; a second finger changes nothing.
  if (!interactable_ || pressedBy_ >= 0) return;
  pressedBy_ = data.pointerId;
  RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId != pressedBy_) return;
  pressedBy_ = -1;
  RefreshLook();
}

void Selectable::RefreshLook() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  g->SetTint(!interactable_ ? disabledColor : pressed() ? pressedColor : normalColor);
}

}  // namespace engine
