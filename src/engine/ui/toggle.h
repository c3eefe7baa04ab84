#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off control: a click flips it; the check graphic is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> checkGraphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the state and tells onValueChanged when it changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override { ShowCheck(); }
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ShowCheck();
  bool isOn_ = true;
};

}  // namespace engine
