#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"

namespace engine {
class RectTransform;
}
class UIManager;

// A pooled HUD icon that flies to its counter at a steady speed, then goes back to its pool and
// refreshes the counter. UICoinTween and UIGemTween differ only in the counter.
class UIFlyTween : public engine::Component {
 public:
  float speed = 200;  // HUD units per second
  engine::Handle<engine::RectTransform> rectTransform;
  float someTime = 0;  // the flight time
  float distace = 0;   // the flight distance

  void Awake() override;
  // Flies from the icon's anchored position to end.
  void OnInitialise(engine::Vector2 end);

 protected:
  virtual void RefreshCounter(UIManager& hub) = 0;
};

class UICoinTween : public UIFlyTween {
 protected:
  void RefreshCounter(UIManager& hub) override;
};

class UIGemTween : public UIFlyTween {
 protected:
  void RefreshCounter(UIManager& hub) override;
};
