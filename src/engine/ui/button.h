#pragma once

#include "engine/ui/action_list.h"
#include "engine/ui/selectable.h"

namespace engine {

// A pressable control: a click while interactable runs onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ActionList onClick;

  // Runs onClick as a click would (nothing when not interactable or not active).
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
