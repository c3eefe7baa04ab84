/*
 * Keeps an on/off state that clicks flip, and enables the check graphic to match; setting the
 * state it already has notifies nobody.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheck();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (interactable() && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::ShowCheck() {
  if (Graphic* g = checkGraphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
