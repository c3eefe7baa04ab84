/*
 * Pointer clicks and direct calls share Press, so both pass the same checks.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (!interactable() || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
