#pragma once

#include "engine/core/component.h"

// A bounce of its object, called by the animation of the lose screen's upgrade button once the
// upgrade hint shows.
class ButtonPulse : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& m);
  // Grows the object to 1.12 and back to 1 within half a second, on real time.
  void Pulse();
};
