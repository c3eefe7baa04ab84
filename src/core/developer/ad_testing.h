#pragma once

#include "engine/core/component.h"

// Developer panel for trying rewarded videos; its buttons reach these methods by name.
class AdTesting : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& m);

  // Shows a rewarded video through the router, when there is one.
  void ShowRewarded();
  // Hides the panel.
  void Exit();
};
