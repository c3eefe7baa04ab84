#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"
#include "engine/ui/button.h"

// Presses the button on its object when the back key goes down (Escape or the controller's back),
// but only when it is the topmost live one: the highest canvas, and of those the one enabled last.
// One press of the key acts once, however many back buttons are stacked.
class AndroidBackButton : public engine::Component {
 public:
  engine::Handle<engine::Button> button;

  void Awake() override { button = GetComponent<engine::Button>(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The enabled back buttons, in the order they were enabled.
  static inline engine::PerWorld<std::vector<engine::Handle<AndroidBackButton>>> live_;
  // The frame whose key press was handed out already.
  static inline engine::PerWorld<int64_t> handledFrame_{-1};

  int SortOrder() const;
  static AndroidBackButton* Topmost();
};
